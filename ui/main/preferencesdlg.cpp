/*
 * Lets the user edit the application's settings on four tabs. The constructor builds the tabs and
 * fills their controls from QSettings; from then on changes live only in the controls. accept
 * writes them all back and passes the task limits to SniffMgr, Cancel drops them, and Reset merely
 * puts the factory values into the controls. The proxy password takes a separate path through
 * ProxyCredentials and ProxyPasswordStore, whose signals can update the Proxy tab while the dialog
 * is open. The Download tab must be built before the Music tab, which reads one of its check
 * boxes.
 */
#include "ui/main/preferencesdlg.h"

#include "app/proxycredentials.h"
#include "app/proxypasswordstore.h"
#include "app/settingskeys.h"
#include "app/systemhelpers.h"
#include "engine/manager/sniffmgr.h"
#include "ui/main/folderrow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each string is both the visible entry and the stored value. Changing the spelling of one makes
// settings saved earlier fall back to the default, and the lossless names must match those in
// isLossless.
const QStringList kFormats = {QStringLiteral("MP3"), QStringLiteral("M4A"), QStringLiteral("WAV"),
                              QStringLiteral("FLAC"), QStringLiteral("OGG"), QStringLiteral("AAC"),
                              QStringLiteral("AIFF"), QStringLiteral("MKA")};
// Also stored as they stand. onMediaTypeChanged picks "320Kb/s" by its text, so that entry has to
// keep this exact form.
const QStringList kBitRates = {QStringLiteral("320Kb/s"), QStringLiteral("256Kb/s"),
                               QStringLiteral("128Kb/s"), QStringLiteral("64Kb/s")};

// Lossless formats keep the source's quality: "Best" is their only choice.
bool isLossless(const QString &format)
{
    // The comparison is case-sensitive. An empty or unknown format counts as lossy, so the bit
    // rates are offered for it.
    return format == QLatin1String("WAV") || format == QLatin1String("FLAC")
           || format == QLatin1String("AIFF");
}

// Offers 1 to last, with the number itself as item data. Index and value differ by one (value 3
// sits at index 2), so callers select and read by data, not by index.
QComboBox *numberCombo(QWidget *parent, int last)
{
    auto *combo = new QComboBox(parent);
    for (int value = 1; value <= last; ++value)
        combo->addItem(QString::number(value), value);
    return combo;
}

// A stored value that matches no entry selects the factory default instead of nothing.
void selectData(QComboBox *combo, const QVariant &value, const QVariant &fallback)
{
    int index = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        index = combo->findData(fallback, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When the fallback is not in the list either, the index is still -1 and qMax turns it into 0,
    // the first entry, so a filled combo box always ends up with a choice.
    combo->setCurrentIndex(qMax(index, 0));
}

// Ties the label to its field and gives the field the same text as its accessible name. The label
// is returned for the caller to place in a layout.
QLabel *buddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

// The factory values are themselves kept in the settings, under companion keys. A missing one
// gives an invalid QVariant, which reads as false or as an empty string and makes selectData go on
// to its fallback.
QVariant factory(const QString &companion)
{
    return QSettings().value(companion);
}

// The border colour #002F93C9 begins with the alpha byte, 00, so it is fully transparent. It still
// takes up its pixel, and the button does not change size when the pressed state draws a visible
// border.
const char kStyle[] =
    "PreferencesDlg{background:qlineargradient(spread:pad, x1:0.474, y1:1, x2:0.463, y2:0.023,"
    " stop:0 rgb(233, 243, 251), stop:1 rgba(255, 255, 255, 255));}"
    "QPushButton{border:1px solid #002F93C9;color:#FFFFFF;padding:5px 15px;background:#2F93C9;}"
    "QPushButton:hover{background:#107DBB;}"
    "QPushButton:pressed{background:#2eA3D9;border:1px solid #2F93C9;}"
    "QPushButton[pad=true]{padding:3px 12px;}"
    "QComboBox{background:#FFFFFF;border:1px solid #D3D4D6;border-radius:2px;padding:2px 6px;}"
    "QComboBox:hover,QComboBox:focus{border:1px solid #3B6FE6;background:#F6FBFF;}"
    "QComboBox::drop-down{border:none;width:20px;}"
    "QComboBox::down-arrow{image:url(:/tunavo-icon/bdown.png);width:12px;height:12px;}"
    "QComboBox::down-arrow:hover{image:url(:/tunavo-icon/bluedown.png);}"
    "QComboBox QAbstractItemView::item{min-height:25px;}"
    "QLabel#passwordNote{color:#B3261E;}";

} // namespace

// CustomizeWindowHint turns off the default title bar hints, which leaves the title and the close
// button named here.
PreferencesDlg::PreferencesDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("PreferencesDlg"));
    setWindowTitle(tr("Preferences"));
    QFont dialogFont = font();
    dialogFont.setPointSize(9);
    setFont(dialogFont);

    auto *tabs = new QTabWidget(this);
    mTabs = tabs;
    // The order matters twice: buildMusicTab reads mAutoLyric, which buildDownloadTab creates, and
    // showCookieOption expects the Download tab at index 0.
    tabs->addTab(buildDownloadTab(), tr("Download"));
    tabs->addTab(buildMusicTab(), tr("Music"));
    tabs->addTab(buildProxyTab(), tr("Proxy"));
    tabs->addTab(buildConvertTab(), tr("Convert"));

    mButtons = new QDialogButtonBox(
        QDialogButtonBox::Apply | QDialogButtonBox::Cancel | QDialogButtonBox::Reset, this);
    // Replaces the standard captions, so the buttons follow the dialog's own translations.
    mButtons->button(QDialogButtonBox::Apply)->setText(tr("Apply"));
    mButtons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    mButtons->button(QDialogButtonBox::Reset)->setText(tr("Reset"));
    mButtons->button(QDialogButtonBox::Apply)->setDefault(true);
    // Apply has the apply role, for which the button box does not emit accepted, so the button is
    // connected to accept directly. Apply therefore saves and also closes the dialog.
    connect(mButtons->button(QDialogButtonBox::Apply), &QPushButton::pressed, this,
            &PreferencesDlg::accept);
    connect(mButtons, &QDialogButtonBox::accepted, this, &PreferencesDlg::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &PreferencesDlg::reject);
    // Emitted for each button of the box; onClicked picks out Reset, which has no signal of its
    // own there.
    connect(mButtons, &QDialogButtonBox::clicked, this, &PreferencesDlg::onClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(mButtons);
    // The layout decides the size, so large fonts and high-density screens never clip.
    setMinimumSize(650, 420);
    setStyleSheet(QLatin1String(kStyle));
}

QWidget *PreferencesDlg::buildDownloadTab()
{
    auto *tab = new QWidget(this);
    QSettings settings;
    mDownloadMax = numberCombo(tab, 10);
    // The stored limit is tried first, then the factory value. A stored 12, for example, is not
    // among the entries 1 to 10 and leads to the factory value.
    selectData(mDownloadMax, settings.value(kDownload_MaxTask), factory(kDownload_MaxTask_Default));
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(buddyLabel(tr("The maximum number of downloading tasks:"), mDownloadMax, tab));
    limitRow->addWidget(mDownloadMax);
    limitRow->addStretch();

    auto *group = new QGroupBox(tr("1-Click Download Mode"), tab);
    mFormat = new QComboBox(group);
    for (const QString &format : kFormats)
        mFormat->addItem(format, format);
    selectData(mFormat, settings.value(kDownload_AudioFormat), factory(kDownload_AudioFormat_Default));
    // activated is emitted only when the user chooses an entry, not when code selects one. Loading
    // and Reset therefore have to fill the quality list themselves.
    connect(mFormat, QOverload<int>::of(&QComboBox::activated), this, &PreferencesDlg::onMediaTypeChanged);
    mQuality = new QComboBox(group);
    mQuality->setMinimumWidth(80);
    // The list has to suit the stored format before the stored quality is looked up in it. With
    // FLAC it holds only "Best", so a stored "128Kb/s" finds no match and the next line takes item
    // 0, "Best".
    fillQuality(!isLossless(settings.value(kDownload_AudioFormat).toString()));
    selectData(mQuality, settings.value(kDownload_AudioQuality), mQuality->itemData(0));
    mLyric = new QComboBox(group);
    // The entry shows the translated language but carries the untranslated name as data, so the
    // stored choice survives a change of the interface language.
    for (const QString &language : subtitleLanguages())
        mLyric->addItem(QCoreApplication::translate("QObject", language.toUtf8().constData()), language);
    selectData(mLyric, settings.value(kDownload_Subtitle), factory(kDownload_Subtitle_Default));
    auto *form = new QFormLayout(group);
    form->addRow(buddyLabel(tr("Format:"), mFormat, group), mFormat);
    form->addRow(buddyLabel(tr("Quality:"), mQuality, group), mQuality);
    form->addRow(buddyLabel(tr("Lyric:"), mLyric, group), mLyric);

    mAutoLyric = new QCheckBox(tr("Auto download lyric"), tab);
    mAutoLyric->setChecked(settings.value(kDownload_AutoDownSubtitle).toBool());
    mResumeOnStartup = new QCheckBox(tr("Auto resume unfinished tasks on startup"), tab);
    mResumeOnStartup->setChecked(settings.value(kDownload_ResumeOnStartup).toBool());
    // Called here although the row is laid out further down: the Tab key visits widgets in the
    // order they were created, so the cookie controls come before the folder row.
    QLayout *cookieRow = buildCookieRow(tab);
    mDownloadDir = new FolderRow(tr("Save downloaded files to:"), tab);
    mDownloadDir->setFolder(settings.value(kLocation_DownloadDir).toString());

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(limitRow);
    layout->addWidget(group);
    layout->addWidget(mAutoLyric);
    layout->addWidget(mResumeOnStartup);
    layout->addLayout(cookieRow);
    layout->addWidget(mDownloadDir);
    layout->addStretch();
    return tab;
}

// Returns a layout without a parent, which the caller must add to its own layout. The widgets in
// it already belong to the tab.
QLayout *PreferencesDlg::buildCookieRow(QWidget *tab)
{
    QSettings settings;
    mReadCookie = new QCheckBox(tr("Read cookies from the browser:"), tab);
    mReadCookie->setChecked(settings.value(kDownload_ReadCookie).toBool());
    mReadCookie->setToolTip(tr("Sites that ask you to sign in or to confirm that you are not a bot "
                               "see you as the browser where you are signed in."));
    mCookieBrowser = new QComboBox(tab);
    mCookieBrowser->setAccessibleName(tr("Browser"));
    mCookieBrowser->setToolTip(tr("Automatic takes the browser you used last, also when it comes as a "
                                  "Snap or Flatpak package."));
    // The caption is translated, while the data "auto" is the fixed value that gets stored and
    // that Reset names as its fallback.
    mCookieBrowser->addItem(tr("Automatic"), QStringLiteral("auto"));
    // yt-dlp's names of the browsers; the product names stay as they are.
    const std::pair<const char *, const char *> browsers[] = {
        {"firefox", "Firefox"}, {"chromium", "Chromium"}, {"chrome", "Google Chrome"}, {"brave", "Brave"},
        {"vivaldi", "Vivaldi"}, {"edge", "Microsoft Edge"}, {"opera", "Opera"}};
    // The second name of a pair is shown and the first is stored: choosing "Google Chrome" saves
    // "chrome".
    for (const auto &browser : browsers)
        mCookieBrowser->addItem(QLatin1String(browser.second), QLatin1String(browser.first));
    selectData(mCookieBrowser, settings.value(kDownload_CookieBrowser), factory(kDownload_CookieBrowser_Default));
    // The connection below reacts only to later changes, so the starting state is set by hand.
    mCookieBrowser->setEnabled(mReadCookie->isChecked());
    connect(mReadCookie, &QCheckBox::toggled, mCookieBrowser, &QWidget::setEnabled);

    auto *row = new QHBoxLayout;
    row->addWidget(mReadCookie);
    row->addWidget(mCookieBrowser);
    row->addStretch();
    return row;
}

// What the songs get beyond the audio as fetched. Each option is off until the user turns it
// on: the web services are told what is being downloaded, and the others change the result.
QWidget *PreferencesDlg::buildMusicTab()
{
    auto *tab = new QWidget(this);
    QSettings settings;
    mLyricsLookup = new QCheckBox(tr("Use synced lyrics from LRCLIB when the page has none"), tab);
    mLyricsLookup->setToolTip(tr("Asks lrclib.net for the lyrics by the song's title, artist and length. Synced "
                                 "lyrics are saved beside the song and the words are put into its tags. Needs "
                                 "\"Auto download lyric\" on the Download tab."));
    mLyricsLookup->setChecked(settings.value(kLyrics_LookupEnabled).toBool());
    // Lyrics from the service are lyrics all the same: they follow the lyrics option.
    mLyricsLookup->setEnabled(mAutoLyric->isChecked());
    // Only the enabled state follows the lyrics option. The tick stays as it was while the box is
    // greyed out, and accept stores it all the same.
    connect(mAutoLyric, &QCheckBox::toggled, mLyricsLookup, &QWidget::setEnabled);
    mSponsorBlock = new QCheckBox(tr("Remove non-music parts (SponsorBlock)"), tab);
    mSponsorBlock->setToolTip(tr("For videos that SponsorBlock knows, the parts its users marked as not music, "
                                 "such as talk before and after the song, are cut out of the result."));
    mSponsorBlock->setChecked(settings.value(kSponsorBlock_Enabled).toBool());
    mLoudnessTags = new QCheckBox(tr("Write loudness tags (ReplayGain)"), tab);
    mLoudnessTags->setChecked(settings.value(kAudio_LoudnessTags).toBool());
    mLoudnessTags->setToolTip(tr("Downloads and conversions are measured and tagged, so that players "
                                 "can play every song at the same loudness. The audio is not changed."));
    mSplitChapters = new QCheckBox(tr("Split into tracks by chapters"), tab);
    mSplitChapters->setChecked(settings.value(kDownload_SplitChapters).toBool());
    mSplitChapters->setToolTip(tr("An album uploaded as one video becomes a folder with one numbered file "
                                  "per chapter."));

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(mLyricsLookup);
    layout->addWidget(mSponsorBlock);
    layout->addWidget(mLoudnessTags);
    layout->addWidget(mSplitChapters);
    layout->addStretch();
    return tab;
}

// For callers that want to lead the user straight to the cookie setting. It changes no value, only
// the current tab and the focus.
void PreferencesDlg::showCookieOption()
{
    mTabs->setCurrentIndex(0);
    mReadCookie->setFocus(Qt::OtherFocusReason);
}

QWidget *PreferencesDlg::buildConvertTab()
{
    auto *tab = new QWidget(this);
    QSettings settings;
    mConvertMax = numberCombo(tab, 5);
    // Works like the download limit, but with the entries 1 to 5.
    selectData(mConvertMax, settings.value(kConvert_MaxTask), factory(kConvert_MaxTask_Default));
    auto *limitRow = new QHBoxLayout;
    limitRow->addWidget(buddyLabel(tr("The maximum number of converting tasks:"), mConvertMax, tab));
    limitRow->addWidget(mConvertMax);
    limitRow->addStretch();
    mConvertDir = new FolderRow(tr("Save converted files to:"), tab);
    mConvertDir->setFolder(settings.value(kLocation_ConvertDir).toString());
    // For downloads too; the Download tab has no room left on small screens.
    mNotify = new QCheckBox(tr("Notify me when downloads and conversions finish in the background"), tab);
    // Unlike the other check boxes, this one counts as on when the key is missing, because of the
    // default passed here.
    mNotify->setChecked(settings.value(kNotify_FinishedWork, true).toBool());

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(limitRow);
    layout->addWidget(mConvertDir);
    layout->addWidget(mNotify);
    layout->addStretch();
    return tab;
}

QWidget *PreferencesDlg::buildProxyTab()
{
    auto *tab = new QWidget(this);
    QSettings settings;
    mProxyEnable = new QCheckBox(tr("Eable proxy"), tab);
    mProxyHost = new QLineEdit(tab);
    mProxyPort = new QLineEdit(tab);
    mProxyAuth = new QCheckBox(tr("Authorization required"), tab);
    mProxyLogin = new QLineEdit(settings.value(kProxy_Setting_Login).toString(), tab);
    // The password comes from ProxyCredentials and not from the settings object that supplies the
    // login.
    mProxyPassword = new QLineEdit(ProxyCredentials::password(), tab);
    // Characters are readable while the user edits the field and masked otherwise.
    mProxyPassword->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    mPasswordNote = new QLabel(tab);
    mPasswordNote->setObjectName(QStringLiteral("passwordNote"));
    mPasswordNote->setWordWrap(true);
    // Fills the host and port fields, so it has to come after both are created.
    loadProxyAddress();

    const bool enabled = settings.value(kProxy_Setting_Enable).toBool();
    const bool authorization = settings.value(kProxy_Setting_Authorization).toBool();
    mProxyEnable->setChecked(enabled);
    mProxyAuth->setChecked(authorization);
    // Called by hand because the signals are connected only afterwards, and setChecked(false) on a
    // new box would emit nothing anyway. The bool arrives as 0 or 1, whereas the signal sends 0 or
    // 2 for a plain check box; the slots therefore test for nonzero.
    proxyEnableChanged(enabled);
    authEnableChanged(authorization);
    connect(mProxyEnable, &QCheckBox::stateChanged, this, &PreferencesDlg::proxyEnableChanged);
    connect(mProxyAuth, &QCheckBox::stateChanged, this, &PreferencesDlg::authEnableChanged);

    auto *grid = new QGridLayout;
    grid->addWidget(buddyLabel(tr("HTTP Proxy"), mProxyHost, tab), 0, 0);
    grid->addWidget(buddyLabel(tr("Port"), mProxyPort, tab), 0, 1);
    grid->addWidget(mProxyHost, 1, 0);
    grid->addWidget(mProxyPort, 1, 1);
    grid->addWidget(mProxyAuth, 2, 0, 1, 2);
    grid->addWidget(buddyLabel(tr("Login"), mProxyLogin, tab), 3, 0);
    grid->addWidget(buddyLabel(tr("Password"), mProxyPassword, tab), 3, 1);
    grid->addWidget(mProxyLogin, 4, 0);
    grid->addWidget(mProxyPassword, 4, 1);
    grid->addWidget(mPasswordNote, 5, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(mProxyEnable);
    layout->addLayout(grid);
    layout->addStretch();
    // Shows the state as it is now; the two connections below keep it up to date while a save or a
    // load finishes later.
    updatePasswordNote();
    connect(ProxyPasswordStore::instance(), &ProxyPasswordStore::saveFinished, this,
            &PreferencesDlg::updatePasswordNote);
    // The keyring may answer only after the dialog opened; what the user typed stays.
    connect(ProxyPasswordStore::instance(), &ProxyPasswordStore::loadFinished, this, [this] {
        // isModified becomes true only through the user's typing, and setText clears it again. A
        // password filled in by the program can thus be replaced by a later load, but a typed one
        // cannot.
        if (!mProxyPassword->isModified())
            mProxyPassword->setText(ProxyCredentials::password());
        // Needed even when the typed text stays, since the answer may also have changed where the
        // password is kept.
        updatePasswordNote();
    });
    return tab;
}

// Prefers the stored proxy and otherwise suggests the system's; with neither, both fields stay
// empty. A suggested address is ordinary field content, so accept stores it like a typed one.
void PreferencesDlg::loadProxyAddress()
{
    QSettings settings;
    const QString host = settings.value(kProxy_Setting_Http).toString();
    if (!host.isEmpty()) {
        mProxyHost->setText(host);
        mProxyPort->setText(settings.value(kProxy_Setting_Port).toString());
        return;
    }
    const QString system = systemProxy();
    if (system.isEmpty())
        return;
    // Splits at the last colon: "proxy:8080" gives the host "proxy" and the port "8080", and any
    // earlier colon stays in the host. Text without a colon becomes the host alone and leaves the
    // port empty.
    const int colon = system.lastIndexOf(QLatin1Char(':'));
    mProxyHost->setText(colon < 0 ? system : system.left(colon));
    if (colon >= 0)
        mProxyPort->setText(system.mid(colon + 1));
}

void PreferencesDlg::updatePasswordNote()
{
    // RunOnly means the password lasts only for this run. In any other case the note is emptied
    // and hidden.
    const bool runOnly = ProxyCredentials::storage() == ProxyCredentials::Storage::RunOnly;
    mPasswordNote->setText(runOnly ? tr("No keyring is available: the password is kept until "
                                        "you quit.")
                                   : QString());
    mPasswordNote->setVisible(runOnly);
}

// Rebuilds the list from nothing, so an earlier choice is lost and "Best", the first entry added,
// becomes current. Callers that want another quality select it afterwards.
void PreferencesDlg::fillQuality(bool bitRates)
{
    mQuality->clear();
    mQuality->addItem(tr("Best"), QStringLiteral("Best"));
    if (bitRates) {
        for (const QString &rate : kBitRates)
            mQuality->addItem(rate, rate);
    }
}

void PreferencesDlg::onMediaTypeChanged(int index)
{
    // Reads the format from the item data and not from the visible text, as the stored values are
    // defined by the data.
    const bool bitRates = !isLossless(mFormat->itemData(index).toString());
    fillQuality(bitRates);
    // Each choice of a lossy format starts again at the highest bit rate: going from MP3 at
    // 128Kb/s to OGG selects 320Kb/s. For a lossless format "Best" is already current after the
    // refill.
    if (bitRates)
        selectData(mQuality, QStringLiteral("320Kb/s"), QStringLiteral("Best"));
}

// Takes a check state, where 0 means unchecked. It only greys the controls out; their contents
// stay and are still saved.
void PreferencesDlg::proxyEnableChanged(int state)
{
    mProxyHost->setEnabled(state != 0);
    mProxyPort->setEnabled(state != 0);
    mProxyAuth->setEnabled(state != 0);
}

void PreferencesDlg::authEnableChanged(int state)
{
    mProxyLogin->setEnabled(state != 0);
    mProxyPassword->setEnabled(state != 0);
}

// Reset changes only the controls: nothing is stored until accept, so Cancel after Reset keeps the
// old settings. Proxy host, port, login and password are left as they are.
void PreferencesDlg::onClicked(QAbstractButton *btn)
{
    if (btn != mButtons->button(QDialogButtonBox::Reset))
        return;
    // The last argument counts only when the factory key is missing or matches no entry: 3
    // downloads here and 2 conversions in the next line.
    selectData(mDownloadMax, factory(kDownload_MaxTask_Default), 3);
    selectData(mConvertMax, factory(kConvert_MaxTask_Default), 2);
    selectData(mFormat, factory(kDownload_AudioFormat_Default), QStringLiteral("MP3"));
    // Selecting the format in code does not emit activated, so the quality list is rebuilt here,
    // before the factory quality is looked up in it.
    fillQuality(!isLossless(mFormat->currentData().toString()));
    selectData(mQuality, factory(kDownload_AudioQuality_Default), mQuality->itemData(0));
    selectData(mLyric, factory(kDownload_Subtitle_Default), QStringLiteral("English"));
    // Changing this box also enables or disables mLyricsLookup through the toggled connection; the
    // next line then sets that box's tick independently.
    mAutoLyric->setChecked(factory(kDownload_AutoDownSubtitle_Default).toBool());
    mLyricsLookup->setChecked(factory(kLyrics_LookupEnabled_Default).toBool());
    mSponsorBlock->setChecked(factory(kSponsorBlock_Enabled_Default).toBool());
    mResumeOnStartup->setChecked(factory(kDownload_ResumeOnStartup_Default).toBool());
    mSplitChapters->setChecked(factory(kDownload_SplitChapters_Default).toBool());
    mLoudnessTags->setChecked(factory(kAudio_LoudnessTags_Default).toBool());
    mNotify->setChecked(factory(kNotify_FinishedWork_Default).toBool());
    // If the state changes, the connected slot enables or disables the address fields as well, so
    // nothing more is needed here. The same holds for mProxyAuth and mReadCookie below.
    mProxyEnable->setChecked(factory(kProxy_Setting_Enable_Default).toBool());
    mProxyAuth->setChecked(factory(kProxy_Setting_Authorization_Default).toBool());
    mReadCookie->setChecked(factory(kDownload_ReadCookie_Default).toBool());
    selectData(mCookieBrowser, factory(kDownload_CookieBrowser_Default), QStringLiteral("auto"));
    mDownloadDir->setFolder(factory(kLocation_DownloadDir_Default).toString());
    mConvertDir->setFolder(factory(kLocation_ConvertDir_Default).toString());
}

// Stores all controls, including greyed-out ones, so a proxy address is remembered while the proxy
// is switched off.
void PreferencesDlg::accept()
{
    QSettings settings;
    settings.setValue(kDownload_MaxTask, mDownloadMax->currentData());
    settings.setValue(kConvert_MaxTask, mConvertMax->currentData());
    settings.setValue(kDownload_AudioFormat, mFormat->currentData());
    // Saves the item data, which is "Best" in every language, and not the translated caption.
    settings.setValue(kDownload_AudioQuality, mQuality->currentData());
    settings.setValue(kDownload_Subtitle, mLyric->currentData());
    settings.setValue(kDownload_AutoDownSubtitle, mAutoLyric->isChecked());
    settings.setValue(kLyrics_LookupEnabled, mLyricsLookup->isChecked());
    settings.setValue(kSponsorBlock_Enabled, mSponsorBlock->isChecked());
    settings.setValue(kDownload_ResumeOnStartup, mResumeOnStartup->isChecked());
    settings.setValue(kDownload_SplitChapters, mSplitChapters->isChecked());
    settings.setValue(kAudio_LoudnessTags, mLoudnessTags->isChecked());
    settings.setValue(kNotify_FinishedWork, mNotify->isChecked());
    settings.setValue(kProxy_Setting_Enable, mProxyEnable->isChecked());
    settings.setValue(kProxy_Setting_Authorization, mProxyAuth->isChecked());
    settings.setValue(kDownload_ReadCookie, mReadCookie->isChecked());
    settings.setValue(kDownload_CookieBrowser, mCookieBrowser->currentData());
    settings.setValue(kLocation_DownloadDir, mDownloadDir->folder());
    settings.setValue(kLocation_ConvertDir, mConvertDir->folder());
    settings.setValue(kProxy_Setting_Http, mProxyHost->text());
    settings.setValue(kProxy_Setting_Port, mProxyPort->text());
    settings.setValue(kProxy_Setting_Login, mProxyLogin->text());
    // The password goes to the keyring, never into the settings file.
    if (mProxyPassword->text() != ProxyCredentials::password())
        ProxyPasswordStore::instance()->save(mProxyPassword->text());

    // The stored limits alone would not reach the running manager from here, so both are handed
    // over directly and an open session need not be restarted.
    SniffMgr::instance()->setMaxDownload(mDownloadMax->currentData().toInt());
    SniffMgr::instance()->setMaxConvert(mConvertMax->currentData().toInt());
    // Closes the dialog with the accepted result. It comes last, so whoever waits for that result
    // finds the settings already written.
    QDialog::accept();
}
