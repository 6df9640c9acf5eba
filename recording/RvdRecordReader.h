#pragma once

#include <QString>

struct LoadedRecordPart;

// Reads an .rvd recording into calibrated samples the way the main file road
// does: every channel entry is a 32-bit little-endian sample in each frame,
// whatever the calibration block says; vibration channels are scaled to the
// chosen velocity unit, sound channels stay in Pa.
class RvdRecordReader
{
public:
    // velocityFactor: from cm/s to the chosen unit.
    static bool read(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
        QString *error = nullptr);
};
