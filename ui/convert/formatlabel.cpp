/*
 * Lines up four icon and text pairs and fills the texts from one media-info record. The task is
 * not kept, so a later change to its record shows only after another setTask() or setMediaInfo().
 */
#include "ui/convert/formatlabel.h"

#include "convert/mediainfo.h"
#include "engine/tasks/snifftask.h"
#include "ui/widgets/pixmaphelpers.h"

#include <QHBoxLayout>
#include <QLabel>

Formatlabel::Formatlabel(QWidget *parent)
    : QWidget(parent)
{
    resize(642, 18);
    // Must exist before the first addFact(), which adds its labels through layout().
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(7);
    mTime = addFact(QStringLiteral("time"));
    mSize = addFact(QStringLiteral("size"));
    mFormat = addFact(QStringLiteral("file"));
    mQuality = addFact(QStringLiteral("bitrate"));
    // Takes up the spare width, so the pairs stay packed at the left.
    layout->addStretch();
    mTime->setObjectName(QStringLiteral("timelabel"));
    mSize->setObjectName(QStringLiteral("sizelabel"));
    mFormat->setObjectName(QStringLiteral("formatlabel"));
    mQuality->setObjectName(QStringLiteral("qualitylabel"));
}

QLabel *Formatlabel::addFact(const QString &icon)
{
    auto *iconLabel = new QLabel(this);
    setLabelPixmap(iconLabel, QSize(16, 16), QPixmap(QStringLiteral(":/tunavo-icon/%1.png").arg(icon)));
    auto *text = new QLabel(tr("unknow"), this);
    text->setStyleSheet(QStringLiteral("color: #888888;"));
    layout()->addWidget(iconLabel);
    layout()->addWidget(text);
    // QLayout has no addSpacing(); the cast holds because the constructor installs a QHBoxLayout.
    static_cast<QHBoxLayout *>(layout())->addSpacing(8);
    return text;
}

void Formatlabel::setTask(const SniffTask *task)
{
    // A null task is passed on as an empty record, which replaces the previous task's texts.
    setMediaInfo(task ? task->mMediaInfo : QByteArray());
}

void Formatlabel::setMediaInfo(const QByteArray &mediaInfo)
{
    mTime->setText(mediaInfoDuration(mediaInfo));
    mSize->setText(mediaInfoSize(mediaInfo));
    mFormat->setText(mediaInfoFormat(mediaInfo));
    mQuality->setText(mediaInfoQuality(mediaInfo));
}
