#pragma once

#include <QString>

#include "TranslatableText.h"

class QFile;

// Files the user names are read only when they are regular files. A named
// pipe holds a reader in open() until something writes into it, and a
// socket, a device or a folder holds no data of a file either: each is
// refused with a reason that says what it is. The open itself never waits,
// even when a pipe takes the file's place between the check and the open.
namespace RegularFile {

// Why the path cannot be read as a file of data; empty for a regular file
// (a link to one included) and for a path where nothing is, whose open
// then says why it fails.
TranslatableText refusal(const QString &path);

enum class Outcome {
    Opened,
    NotRegular, // a pipe, a socket, a device, a folder
    CannotOpen // the system refused the open
};

// Opens `file` read-only on `path` when it is a regular file. Unless it was
// opened, `why` says what the path names or the system's reason.
Outcome openForReading(QFile &file, const QString &path, TranslatableText *why = nullptr);

} // namespace RegularFile
