#pragma once

#include <QDialog>

class QLabel;

// Names the product, its version and its maker, with a link to the product's page.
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

    QLabel *mNameLabel = nullptr;
    QLabel *mVersionLabel = nullptr;
    QLabel *mDescriptionLabel = nullptr;
    QLabel *mVisitLabel = nullptr;
    QLabel *mClosingLabel = nullptr;
};
