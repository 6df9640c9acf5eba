// Feeds arbitrary bytes to the reader of the sensor table "sensor.dim" and
// asks each sensor read for its sensitivity in use, as the sources do.

#include "FuzzScratchFile.h"
#include "SensorRecord.h"
#include "dialogs/gSensorEditWidget.h"

#include <QVector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    static const QString path = fuzzScratchPath("fuzz_sensor_file.dim");
    if (!writeFuzzScratch(path, data, size))
        return 0;
    QVector<SensorRecord *> sensors;
    gSensorEditWidget::loadSensors(path, &sensors);
    for (const SensorRecord *sensor : sensors) {
        sensor->currentSensitivity();
        sensor->currentUnit();
        for (int d = 0; d < sensor->sensitivities.size(); ++d)
            sensor->sensitivityText(d);
    }
    qDeleteAll(sensors);
    return 0;
}
