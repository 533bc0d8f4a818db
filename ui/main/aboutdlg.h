#pragma once

#include <QDialog>

class DebugInfo;
class QLabel;
class QPushButton;

// Names the product, its version and its maker, with a link to the product's page, and copies
// the facts a bug report needs.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static QString productPageUrl();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitHeight();
    void copyDebugInfo();
    void onDebugInfo(const QString &text);

    QLabel *mNameLabel = nullptr;
    QLabel *mVersionLabel = nullptr;
    QLabel *mDescriptionLabel = nullptr;
    QLabel *mVisitLabel = nullptr;
    QLabel *mClosingLabel = nullptr;
    QPushButton *mCopyButton = nullptr;
    DebugInfo *mDebugInfo = nullptr;
    bool mCopied = false;
};
