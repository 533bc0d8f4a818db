/*
 * The line edit's text is the row's only record of the folder: folder(), setFolder() and the
 * directory dialog all work on it. "Change" opens the dialog at that folder or at a default one,
 * and the choice goes through takeChosenFolder before it replaces the text. Typed text and
 * setFolder() skip the write test.
 */
#include "ui/main/folderrow.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVBoxLayout>

FolderRow::FolderRow(const QString &labelText, QWidget *parent)
    : QWidget(parent)
    , mLabel(new QLabel(labelText, this))
    , mLineEdit(new QLineEdit(this))
    , mChangeButton(new QPushButton(tr("Change"), this))
{
    mLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    mLabel->setBuddy(mLineEdit);
    mLineEdit->setAccessibleName(labelText);
    mChangeButton->setProperty("pad", true);
    // The button's text is the same in each row, so the label is added to tell a screen reader
    // which folder it changes.
    mChangeButton->setAccessibleName(tr("Change") + QLatin1Char(' ') + labelText);
    connect(mChangeButton, &QPushButton::clicked, this, &FolderRow::onChangeClicked);

    auto *row = new QHBoxLayout;
    row->addWidget(mLineEdit, 1);
    row->addWidget(mChangeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mLabel);
    layout->addLayout(row);
}

QString FolderRow::folder() const
{
    return mLineEdit->text();
}

void FolderRow::setFolder(const QString &folder)
{
    mLineEdit->setText(folder);
}

bool FolderRow::isWritableFolder(const QString &folder)
{
    // An empty path, a missing one or a plain file ends here, before a probe is tried.
    if (!QFileInfo(folder).isDir())
        return false;
    // Creating a file asks the file system itself, so a read-only mount counts too, which
    // permission bits may not show.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tunavo-write-test-XXXXXX")));
    return probe.open(); // removed again when probe goes
}

bool FolderRow::takeChosenFolder(const QString &chosen)
{
    if (!isWritableFolder(chosen)) {
        qDebug() << "PreferencesDlg createDir failed :" << chosen;
        return false;
    }
    mLineEdit->setText(QDir::toNativeSeparators(chosen));
    return true;
}

void FolderRow::onChangeClicked()
{
    QString start = mLineEdit->text();
    if (!QFileInfo(start).isDir()) {
        start = QStandardPaths::writableLocation(QStandardPaths::MusicLocation)
                + QLatin1String("/Tunavo");
        // The default goes into the edit even if the dialog is then cancelled.
        if (QFileInfo(start).isDir() || QDir().mkpath(start))
            mLineEdit->setText(start);
    }
    const QString chosen = QFileDialog::getExistingDirectory(
        window(), tr("Select Directory"), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled dialog returns an empty string, which leaves the text as it is.
    if (!chosen.isEmpty())
        takeChosenFolder(chosen);
}
