#pragma once

#include <QString>

// Files of the user directory hold the user's messages, logs and sign-in
// state: they are readable by their owner only, whatever the umask says.
namespace util::privatefiles {

// Creates the directory (and missing parents) with owner-only access, or
// narrows an existing one to it. False with *error set when the directory
// cannot be created.
bool ensurePrivateDirectory(const QString &path, QString *error = nullptr);

// Creates an empty owner-only file when missing, otherwise narrows its mode
// to owner read/write. Used before a library opens the file, so that files
// it derives from it (SQLite's journal, WAL and shared-memory files take the
// database's mode) are created private as well.
bool ensurePrivateFile(const QString &path);

// Narrows an existing file to owner read/write; a missing file is left alone.
void restrictExistingFile(const QString &path);

// Narrows a SQLite database and its -journal, -wal and -shm companions that
// exist to owner read/write.
void restrictDatabaseFiles(const QString &databasePath);

// Writes `content` to a new owner-only file in the user's runtime folder
// (else in `fallbackFolder`), named `prefix` + random hex + `suffix`, for
// handing an address to another program without putting it on that
// program's command line. The path, or empty when nothing could be written.
QString writeRuntimeFile(const QString &prefix, const QString &suffix, const QByteArray &content,
                         const QString &fallbackFolder = QString());

} // namespace util::privatefiles
