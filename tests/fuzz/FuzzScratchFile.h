#pragma once
// A scratch file per fuzz process, for the readers that take a path.

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

inline QString fuzzScratchPath(const char *name)
{
    return QDir::tempPath() + QStringLiteral("/%1_%2").arg(QLatin1String(name)).arg(::getpid());
}

inline bool writeFuzzScratch(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}
