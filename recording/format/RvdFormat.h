#pragma once

#include <QString>

class QFile;
struct RecordHeader;

// The .rvd recording file: a sectioned little-endian header followed by the
// raw sample frames up to the end of the file. These are the rules every
// reader of the format follows (Brantel's readers and the cloud client's
// check of a download alike); the writer is RvdHeaderWriter.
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

// The catalogue context of the descriptions below.
constexpr const char *kTextContext = "RvdFormat";

// A readable description of a result, for errors shown to the user, as its
// untranslated source text: a window that keeps it can say it again after a
// language switch.
const char *reasonSource(HeaderResult result);

// The same in the interface language installed now.
QString describe(HeaderResult result);

} // namespace RvdFormat
