#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

// Picks the output format (MP3, M4A or WAV) and quality of conversions and stores the choice
// where the conversion run reads it. WAV offers only the source's quality.
class Musicsuffix : public QWidget
{
    Q_OBJECT

public:
    explicit Musicsuffix(QWidget *parent = nullptr);

    // "WAV", "M4A" or "MP3", after the checked button.
    QString formatName() const;

    QComboBox *comboBox() const { return mComboBox; }
    QPushButton *mp3Button() const { return mMp3; }
    QPushButton *m4aButton() const { return mM4a; }
    QPushButton *wavButton() const { return mWav; }

public slots:
    void setformat();
    void saveme();
    void on_p_mp3_clicked(bool checked);
    void on_p_m4a_clicked(bool checked);
    void on_p_wav_clicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    QPushButton *makeFormatButton(const QString &name, const QString &format);
    void fillAllQualities();
    void fillSourceQualityOnly();
    void retranslate();

    QComboBox *mComboBox;
    QPushButton *mMp3;
    QPushButton *mM4a;
    QPushButton *mWav;
};
