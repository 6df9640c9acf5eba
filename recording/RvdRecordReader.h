#pragma once

#include <QString>

#include "TranslatableText.h"

struct LoadedRecordPart;

// Reads an .rvd recording into calibrated samples for the main file road:
// opens the file, checks its header and rate, and feeds the sample bytes in
// chunks to the main road's reading of SampleDecoder (every channel entry a
// 32-bit little-endian sample in each frame, whatever the calibration block
// says; vibration channels scaled to the chosen velocity unit, sound
// channels in Pa), which also decides what of the samples it refuses.
class RvdRecordReader
{
public:
    // velocityFactor: from cm/s to the chosen unit.
    static bool read(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
        TranslatableText *error = nullptr);
};
