#pragma once

#include <QByteArray>
#include <QString>

class QFile;
class TDeviceAbstract;
struct RecordHeader;

// The .rvd recording file: a sectioned little-endian header followed by the
// raw sample frames up to the end of the file.
namespace RvdFormat {

enum class HeaderResult {
    Ok,
    ReadFailed, // the file could not be read
    NotRvd, // identification or version differ
    Damaged, // sections, lengths or counts do not fit the file
};

// The four identification conditions on the first bytes of a file (at least 12).
bool hasRvdIdentification(const unsigned char *bytes, int size);

// Reads the head and the sections of an open file into header. The head is
// copied before any check, as the format's readers always did. Every section
// must lie inside the header, the header inside the file, and the channel
// count must be 1..maxChannels.
HeaderResult readHeader(QFile &file, qint64 fileSize, int maxChannels, RecordHeader *header, qint32 *headerLength);

// A readable description of a result, for errors shown to the user, in the
// interface language (context "RvdFormat" of the catalogue).
QString describe(HeaderResult result);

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

} // namespace RvdFormat
