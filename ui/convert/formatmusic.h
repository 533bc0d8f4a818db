#pragma once

#include <QDialog>

class Musicsuffix;
class QPushButton;

// "Select Format": asks for the output format and quality before conversions start. OK stores
// the choice and accepts; Cancel and the close button store nothing.
class FormatMusic : public QDialog
{
    Q_OBJECT

public:
    explicit FormatMusic(QWidget *parent = nullptr);

    Musicsuffix *suffix() const { return mSuffix; }
    QPushButton *cancelButton() const { return mCancel; }
    QPushButton *okButton() const { return mOk; }

public slots:
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    Musicsuffix *mSuffix;
    QPushButton *mCancel;
    QPushButton *mOk;
};
