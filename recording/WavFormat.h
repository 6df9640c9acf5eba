#pragma once

#include <QVector>
#include <QtGlobal>

struct RecordHeader;

// A WAV file opened as a test recording. Only the channel count of its
// 44-byte header is used; the reader makes up the header of a test
// instrument ("SN TEST", +-10 V channels at 100 kHz). The samples are carried
// in the second 32-bit word of every 16-byte frame; eight such words form one
// block per sample index, whose first six words, each written out most
// significant byte first, hold eight big-endian 24-bit channel slots.
namespace WavFormat {

constexpr int kHeaderBytes = 44;
constexpr int kFrameBytes = 16;
constexpr int kWordsPerBlock = 8;
constexpr int kSlots = 8;

// Builds header for a file of fileSize bytes whose first kHeaderBytes bytes
// are given. Returns false, leaving header untouched, for a file shorter than
// its header, a channel count of 0 or beyond what a header holds, or more
// sample bytes than an int counts.
bool translate(const unsigned char *bytes, qint64 fileSize, RecordHeader *header);

// Whole blocks the sample bytes carry.
qint64 blockCount(qint64 rawBytes);

// Decodes block s into sample s of every target, for s below
// samplesPerChannel and the blocks present; slot t goes to targets[t] scaled
// by factors[t], and slots without a target are dropped. Returns the number
// of samples written per target.
int decode(const unsigned char *raw, qint64 rawBytes, int samplesPerChannel, const QVector<double *> &targets,
    const QVector<double> &factors);

} // namespace WavFormat
