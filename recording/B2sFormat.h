#pragma once

#include <QtGlobal>

struct RecordHeader;

// The B2S recording of an older one- or two-channel instrument: a 3,072-byte
// big-endian header, then 6-byte frames of 24-bit samples. The header is
// translated into the .rvd layout so the samples decode by the .rvd rules
// (format code 1 with a byte map and interleave).
namespace B2sFormat {

constexpr int kHeaderBytes = 3072;

// Fills header from the first kHeaderBytes bytes of a file of fileSize bytes.
// Returns false, leaving header untouched, for a file shorter than its header,
// a code that lies beyond its table (trigger level, pre-trigger, calibration
// factor) or more sample bytes than an int counts.
bool translate(const unsigned char *bytes, qint64 fileSize, RecordHeader *header);

double rateForCode(int code); // Hz; 0 for an unknown code

} // namespace B2sFormat
