#pragma once

#include <QString>

// A file name from the cloud service names a file directly inside the
// chosen folder: anything that could lead elsewhere or break the one-name-
// per-line hand-off file (white space at either end, which its readers cut
// off) is refused.
bool isPlainFileName(const QString &name);
