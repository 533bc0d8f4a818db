/*
 * Copies one named file out of a zip archive into an executable on disk, in a single blocking
 * pass. Headers are read in order until a regular file whose whole path equals the wanted name
 * turns up, and its data is then streamed in pieces of up to 64 KB through a QSaveFile. Each
 * failure fills error, which must not be null, and returns false; success leaves error as it was.
 */
#include "enginemgr/denounpacker.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

// Frees the reader on each way out of unpack(); archive_read_free() also closes the archive file.
struct ArchiveCloser
{
    void operator()(archive *reader) const { archive_read_free(reader); }
};

} // namespace

bool DenoUnpacker::unpack(const QString &archivePath, const QString &program, const QString &target,
                          qint64 maxBytes, QString *error)
{
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    // Only plain zip is enabled, so libarchive does not recognise a tar or a gzip-wrapped
    // download.
    archive_read_support_format_zip(reader.get());
    archive_read_support_filter_none(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK) {
        *error = QCoreApplication::translate("DenoUnpacker", "The downloaded archive cannot be opened: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
        return false;
    }
    archive_entry *entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            *error = QCoreApplication::translate("DenoUnpacker", "The downloaded archive holds no program named %1.").arg(program);
            return false;
        }
        // A warning still delivers a usable header, so the search goes on; any other status ends
        // it.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            *error = QCoreApplication::translate("DenoUnpacker", "The downloaded archive is damaged: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
            return false;
        }
        // Only the program itself, never a path that could lead elsewhere.
        if (archive_entry_filetype(entry) == AE_IFREG && QString::fromUtf8(archive_entry_pathname(entry)) == program)
            break;
        archive_read_data_skip(reader.get());
    }
    // An early refusal, before anything is opened for writing. A zip entry may carry no size, in
    // which case only the count in the loop below applies.
    if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > maxBytes) {
        *error = QCoreApplication::translate("DenoUnpacker", "The program in the archive is larger than %1 MB.").arg(maxBytes / (1024 * 1024));
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QCoreApplication::translate("DenoUnpacker", "Cannot write to %1: %2").arg(target, out.errorString());
        return false;
    }
    qint64 written = 0;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t count = archive_read_data(reader.get(), buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            out.cancelWriting();
            *error = QCoreApplication::translate("DenoUnpacker", "The downloaded archive is damaged: %1").arg(QString::fromUtf8(archive_error_string(reader.get())));
            return false;
        }
        // The size in the header may lie: the limit holds for what is really written.
        written += count;
        // Checked before the write, and exactly maxBytes passes: with a limit of 100000, pieces of
        // 65536 and 34464 bytes are accepted, while one more byte cancels the file.
        if (written > maxBytes) {
            out.cancelWriting();
            *error = QCoreApplication::translate("DenoUnpacker", "The program in the archive is larger than %1 MB.").arg(maxBytes / (1024 * 1024));
            return false;
        }
        if (out.write(buffer, count) != count) {
            out.cancelWriting();
            *error = QCoreApplication::translate("DenoUnpacker", "Cannot write to %1: %2").arg(target, out.errorString());
            return false;
        }
    }
    // Set before commit(), so the file is already executable (rwxr-xr-x) when it appears under its
    // final name.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                       | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    if (!out.commit()) {
        *error = QCoreApplication::translate("DenoUnpacker", "Cannot write to %1: %2").arg(target, out.errorString());
        return false;
    }
    return true;
}
