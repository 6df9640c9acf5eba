// Feeds arbitrary bytes to the file source as a B2S, WAV or .rvd file: a
// first byte of 0, 1 or 2 chooses the kind and is dropped; any other input is
// taken whole as an .rvd file, so recordings seed the search unchanged. Runs
// the readers, the source's set-up from the header and the acquisition's
// reading steps (allocate, load, axes, conversion) and the header's name,
// date and time texts.

#include "FileBase.h"
#include "SensorRecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// Qt's libraries keep no frame pointers; full allocation stacks let the leak
// suppression recognise the bytes of the offscreen platform plugin.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

QApplication &application()
{
    // The source owns two dialogs, so a widget application must exist.
    static int argc = 1;
    static char name[] = "fuzz_file_source";
    static char *argv[] = { name, nullptr };
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

QVector<SensorRecord *> *sensorTable()
{
    // Held by value, so nothing of the table is left on the heap at exit.
    static SensorRecord sensor = [] {
        SensorRecord record;
        record.sensitivities = { 1.0 };
        record.units = QStringList { QStringLiteral("cm/s") };
        return record;
    }();
    static QVector<SensorRecord *> table { &sensor };
    return &table;
}

QString scratchPath(const char *suffix)
{
    return QDir::tempPath() + QStringLiteral("/fuzz_file_source_%1.%2").arg(::getpid()).arg(QLatin1String(suffix));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 20))
        return 0;
    application();
    static const char *const suffixes[] = { "b2s", "wav", "rvd" };
    const bool chosen = data[0] < 3;
    const QString path = scratchPath(suffixes[chosen ? data[0] : 2]);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        const size_t skip = chosen ? 1 : 0;
        file.write(reinterpret_cast<const char *>(data + skip), qint64(size - skip));
    }
    FileBase source(path, sensorTable());
    // The header's texts as the file list and the record's title show them.
    (void)source.deviceName();
    (void)source.startDate().isValid();
    (void)source.startTime().isValid();
    if (source.allocData() == 0 && source.loadData() == 0) {
        source.updateAxes();
        source.convertData();
    }
    return 0;
}
