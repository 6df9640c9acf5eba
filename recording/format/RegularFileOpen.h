#pragma once

#include <QByteArray>

#include <sys/types.h>

// Opens a path for reading only when it names a regular file, without ever
// waiting: a named pipe holds a plain open() until something writes into it,
// and one may take a file's place between a check and the open. Free of Qt's
// file classes, so that Brantel's readers and the cloud client share it.
namespace RegularFileOpen {

struct Result
{
    int descriptor = -1; // open, blocking as usual, when a regular file
    int error = 0; // errno of a failed stat, open or fstat
    mode_t mode = 0; // what the path named when it was not a regular file
};

// A device is refused from its stat alone and never opened: opening one can
// act on it. A path where nothing is gives the open's error.
Result open(const QByteArray &path);

} // namespace RegularFileOpen
