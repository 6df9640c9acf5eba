#pragma once

#include <QString>

// Creates `path` (it must not exist yet) readable and writable by its owner
// alone, from the first byte on.
bool createOwnerOnlyFile(const QString &path);
