#pragma once

#include <QByteArray>
#include <QString>

// Creates `path` (it must not exist yet) readable and writable by its owner
// alone, from the first byte on.
bool createOwnerOnlyFile(const QString &path);
// Creates `path` as above and writes `content` into it.
bool writeOwnerOnlyFile(const QString &path, const QByteArray &content);
