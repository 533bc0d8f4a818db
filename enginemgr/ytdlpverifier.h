#pragma once

#include <QByteArray>
#include <QObject>

class MyProcess;
class QTemporaryDir;

// Checks the signature of a release's checksum list with gpgv against one public key, in a
// child process. The key file may be ASCII-armored, as published, or binary. Deleting the
// verifier while gpgv runs ends it without waiting.
class YtDlpVerifier : public QObject
{
    Q_OBJECT

public:
    explicit YtDlpVerifier(QObject *parent);
    ~YtDlpVerifier() override;

    // yt-dlp's release key, installed beside the application in "keys/".
    static QString defaultKeyFile();
    // The binary key of an armored block; other bytes as they are.
    static QByteArray dearmor(const QByteArray &key);

    void verify(const QByteArray &sums, const QByteArray &signature, const QString &keyFile);

signals:
    void finished(bool ok, const QString &error);

private:
    void finish(bool ok, const QString &error);

    MyProcess *mProcess = nullptr;
    QTemporaryDir *mFolder = nullptr;
};
