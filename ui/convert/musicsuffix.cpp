/*
 * Offers three exclusive format buttons and a quality combo, and keeps the choice in QSettings.
 * Construction builds the widgets, fills the combo and then loads the stored choice, in that order
 * because the quality is found by searching the combo's items. A click on a format refills the
 * combo: WAV leaves just the source quality, MP3 and M4A offer the bit rates too. Nothing is
 * stored until the owner calls saveme().
 */
#include "ui/convert/musicsuffix.h"

#include "analytics/trackevent.h"
#include "app/settingskeys.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Item data and stored value, never translated; the user sees "Same as source" instead.
const char *const kBestQuality = "Best";
// Each rate is both the visible text and the stored value. After a change of spelling, setformat()
// no longer finds a quality saved under the old one.
const char *const kBitRates[] = {"320Kb/s", "256Kb/s", "128Kb/s", "64Kb/s"};

const char *const kComboStyle =
    "QComboBox {\ncombobox-popup: 0;\nbackground:#FFFFFF;\npadding-right:10px;\n"
    "border:1px solid #D3D4D6;\nborder-radius:2px;\n}\n";
const char *const kFormatButtonStyle =
    "QPushButton{background:transparent;border:1px solid transparent;border-radius:6px;}"
    "QPushButton:hover,QPushButton:checked{border:1px solid #2F93C9;}";

} // namespace

Musicsuffix::Musicsuffix(QWidget *parent)
    : QWidget(parent)
    , mComboBox(new QComboBox(this))
{
    setObjectName(QStringLiteral("Musicsuffix"));
    resize(433, 303);
    setWindowTitle(QStringLiteral("format"));

    mMp3 = makeFormatButton(QStringLiteral("p_mp3"), QStringLiteral("mp3"));
    mM4a = makeFormatButton(QStringLiteral("p_m4a"), QStringLiteral("m4a"));
    mWav = makeFormatButton(QStringLiteral("p_wav"), QStringLiteral("wav"));
    auto *group = new QButtonGroup(this);
    // An exclusive group also keeps the checked button down when it is clicked again, so a click
    // cannot leave all three up.
    group->setExclusive(true);
    for (QPushButton *button : {mMp3, mM4a, mWav})
        group->addButton(button);
    connect(mMp3, &QPushButton::clicked, this, &Musicsuffix::on_p_mp3_clicked);
    connect(mM4a, &QPushButton::clicked, this, &Musicsuffix::on_p_m4a_clicked);
    connect(mWav, &QPushButton::clicked, this, &Musicsuffix::on_p_wav_clicked);

    auto *qualityLabel = new QLabel(this);
    qualityLabel->setObjectName(QStringLiteral("qualityLabel"));
    QFont small = font();
    small.setPointSize(9);
    qualityLabel->setFont(small);
    mComboBox->setObjectName(QStringLiteral("comboBox"));
    mComboBox->setFont(small);
    mComboBox->setStyleSheet(QLatin1String(kComboStyle));
    mComboBox->setMinimumWidth(160);
    // Ties the label to the combo, so that assistive tools can name the combo by it.
    qualityLabel->setBuddy(mComboBox);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {mMp3, mM4a, mWav})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *quality = new QHBoxLayout;
    quality->addStretch();
    quality->addWidget(qualityLabel);
    quality->addWidget(mComboBox);
    quality->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(buttons);
    layout->addSpacing(20);
    layout->addLayout(quality);
    layout->addStretch();

    // The combo is still empty here, so this sets just the label; fillAllQualities() adds its
    // first item already translated. setformat() comes last, since it needs the items.
    retranslate();
    fillAllQualities();
    setformat();
}

QPushButton *Musicsuffix::makeFormatButton(const QString &name, const QString &format)
{
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setIcon(QIcon(QStringLiteral(":/tunavo-icon/%1.png").arg(format)));
    button->setIconSize(QSize(100, 100));
    button->setStyleSheet(QLatin1String(kFormatButtonStyle));
    button->setCursor(Qt::PointingHandCursor);
    // The button shows only a picture: screen readers announce the format instead.
    button->setAccessibleName(format.toUpper());
    button->setToolTip(format.toUpper());
    return button;
}

void Musicsuffix::fillAllQualities()
{
    mComboBox->clear();
    mComboBox->addItem(tr("Same as source"), QLatin1String(kBestQuality));
    for (const char *rate : kBitRates)
        mComboBox->addItem(QLatin1String(rate), QLatin1String(rate));
}

// The single item becomes current, so a bit rate chosen before is forgotten: going from MP3 to WAV
// and back ends at the source quality.
void Musicsuffix::fillSourceQualityOnly()
{
    mComboBox->clear();
    mComboBox->addItem(tr("Same as source"), QLatin1String(kBestQuality));
}

QString Musicsuffix::formatName() const
{
    // MP3 is the answer whenever neither other button is checked, matching the fallback in
    // setformat().
    if (mWav->isChecked())
        return QStringLiteral("WAV");
    if (mM4a->isChecked())
        return QStringLiteral("M4A");
    return QStringLiteral("MP3");
}

void Musicsuffix::setformat()
{
    QSettings settings;
    // Upper-cased so that the case of the stored text does not matter; a missing or unknown format
    // selects MP3.
    const QString format = settings.value(kConvert_AudioFormat).toString().toUpper();
    // setChecked does not emit clicked: the combo keeps all of its items.
    if (format == QLatin1String("WAV"))
        mWav->setChecked(true);
    else if (format == QLatin1String("M4A"))
        mM4a->setChecked(true);
    else
        mMp3->setChecked(true);
    // Searches the item data, not the visible text: a stored "128Kb/s" selects index 3, after the
    // source quality, 320 and 256. The case must match exactly.
    mComboBox->setCurrentIndex(mComboBox->findData(settings.value(kConvert_AudioQuality).toString(),
                                                   Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Musicsuffix::saveme()
{
    QSettings settings;
    // Stores the item's data, so the setting stays the same in every interface language.
    settings.setValue(kConvert_AudioQuality, mComboBox->currentData().toString());
    settings.setValue(kConvert_AudioFormat, formatName().toUpper());
    trackEvent(QStringLiteral("Convert"), QStringLiteral("FormatSetting"),
               QStringLiteral("%1_%2").arg(formatName().toUpper(), mComboBox->currentText()));
}

void Musicsuffix::on_p_mp3_clicked(bool checked)
{
    if (!checked)
        return;
    // Read before the refill, because clear() resets it. Both lists have the same order, so a
    // switch from MP3 to M4A at index 2 stays on 256Kb/s; coming from WAV the index is 0, the
    // source quality.
    const int index = mComboBox->currentIndex();
    fillAllQualities();
    mComboBox->setCurrentIndex(index);
}

void Musicsuffix::on_p_m4a_clicked(bool checked)
{
    // M4A offers the same qualities as MP3, so the same refill serves both.
    on_p_mp3_clicked(checked);
}

void Musicsuffix::on_p_wav_clicked(bool checked)
{
    if (checked)
        fillSourceQualityOnly();
}

void Musicsuffix::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Musicsuffix::retranslate()
{
    // The label has no member; it is found by the object name given in the constructor, and the
    // two must stay equal.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qualityLabel")))
        label->setText(tr("Quality:"));
    // Found by its data, because the visible text is still in the previous language. Changing the
    // text in place keeps the user's selection, which a refill would lose.
    const int best = mComboBox->findData(QLatin1String(kBestQuality));
    if (best >= 0)
        mComboBox->setItemText(best, tr("Same as source"));
}
