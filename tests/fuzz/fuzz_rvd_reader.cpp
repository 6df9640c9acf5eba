// Feeds arbitrary bytes to the .rvd reading path: the reading thread's
// reader with its evaluation, and the record-file tool's header reader.

#include "DataProThread.h"
#include "FileTool.h"
#include "LoadedRecordPart.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {
QString scratchPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/fuzz_rvd_%1.rvd").arg(::getpid());
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Recordings of many megabytes only slow the search down.
    if (size > (1u << 20))
        return 0;
    {
        QFile file(scratchPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    LoadedRecordPart part;
    DataProThread::loadInto(scratchPath(), 1, 10.0, part);

    FileTool tool;
    tool.setFileName(scratchPath());
    tool.readHeader();
    return 0;
}
