#pragma once

#include <QString>

#include "TranslatableText.h"

struct LoadedRecordPart;

// Reads an .rvd recording into calibrated samples for the main file road:
// opens the file, checks its header and rate, and feeds the sample bytes in
// chunks to the main road's reading of SampleDecoder (24- and 16-bit samples
// at the width the header names when it describes the data, as the file
// source decodes them, every other file as one 32-bit little-endian word per
// channel entry in each frame; vibration channels scaled to the chosen
// velocity unit, sound channels in Pa), which also decides how many samples
// per channel it shows and what of the samples it refuses.
class RvdRecordReader
{
public:
    // velocityFactor: from cm/s to the chosen unit.
    static bool read(const QString &path, qint32 velocityUnit, double velocityFactor, LoadedRecordPart &part,
        TranslatableText *error = nullptr);
};
