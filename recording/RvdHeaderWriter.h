#pragma once

#include <QByteArray>

class TDeviceAbstract;

// The writer of the .rvd header (RvdFormat holds the rules its readers
// follow): the header bytes a source's record gets, and the counts it
// derives from the source's settings.
namespace RvdHeaderWriter {

// The header bytes the writer stores for a source (samples not included).
// samplesHeld, when not negative, is the number of samples per channel the
// file holds when that is fewer than the record length announces (a record
// cut short by a failing instrument): the header then counts only those.
QByteArray buildHeader(const TDeviceAbstract &source, int samplesHeld = -1);

// The samples per channel the header of a source's record announces.
int announcedSamples(const TDeviceAbstract &source);

// Samples per channel and pre-trigger time as the writer derives them.
int samplesFromLength(int kind, double value, double rate);
double preTriggerMicroseconds(int kind, double value, double rate);

} // namespace RvdHeaderWriter
