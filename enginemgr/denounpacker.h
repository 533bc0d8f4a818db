#pragma once

#include <QString>

// Takes the program out of a Deno release zip with libarchive: the one regular file named
// program at the top of the archive, at most maxBytes once unpacked, written under a
// temporary name beside target and renamed only when whole, executable. Any failure leaves
// no file behind. Blocks on the disk: callers run it off the GUI thread.
class DenoUnpacker
{
public:
    static bool unpack(const QString &archive, const QString &program, const QString &target, qint64 maxBytes,
                       QString *error);
};
