/*
 * Packs two pseudo-random numbers into 64 bits and spells them as text.
 */
#include "engine/taskid.h"

#include <QtEndian>

#include <cstdlib>
#include <ctime>

QString makeTaskId()
{
    std::srand(unsigned(std::time(nullptr)));
    const quint64 r1 = quint64(std::rand());
    const quint64 r2 = quint64(std::rand());
    const quint64 value = (r1 << 32) + r2;

    char bytes[sizeof value];
    qToLittleEndian(value, bytes);
    // Eight bytes encode to twelve characters, the last a padding "="; dropping it leaves eleven.
    return QString::fromLatin1(QByteArray(bytes, sizeof bytes)
                                   .toBase64(QByteArray::Base64UrlEncoding
                                             | QByteArray::OmitTrailingEquals));
}
