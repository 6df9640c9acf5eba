#pragma once

#include <QVector>
#include <QtGlobal>

struct RecordHeader;

// Where the sample bytes of a record file lie, by the rules of its header:
// the calibration block's format code names the width of a sample (code 1
// 24-bit samples of `bytes per sample` bytes in frame groups of `interleave`
// samples per channel, code 2 16-bit samples, code 5 32-bit little-endian
// words), the byte map places each sample's bytes inside its frame, and only
// the channel entries with their enabled flag set are stored. The file
// source's decoding reads the samples by these rules, and whoever has to
// tell whether a file holds the samples its header counts asks them here.
//
// Brantel's main road reads a file by these rules when its header describes
// its data (mainRoadReading), and every other file as one 32-bit
// little-endian word per channel entry in each frame (wordFrameBytes).
//
// The layout is taken from the header when it is made.
class SampleLayout
{
public:
    explicit SampleLayout(const RecordHeader &header);

    // The format code with sample bits of its size, at least one stored
    // channel and (but for 32-bit words, whose size is fixed) a size per
    // sample: only then are the samples read by these rules.
    bool decodable() const;
    int storedChannels() const { return storedChannelCount; }
    // Whether every channel entry has its enabled flag set (has samples in the frames).
    bool storesEveryEntry() const { return storedChannelCount == channelCount; }
    // Samples per channel in one frame group (the interleave for 24-bit samples).
    int samplesPerGroup() const;
    // Bytes of one frame group; 0 when the header gives no frame size.
    qint64 groupBytes() const;

    // The leading samples per channel, at most `wanted`, whose bytes all lie
    // inside the first `rawBytes` sample bytes: a byte map pointing outside
    // a frame never lets a sample be read past the data. 0 when the samples
    // are not decodable.
    qint64 samplesWithin(qint64 rawBytes, qint64 wanted) const;

    // Byte offsets from a group's start, `bytesPerSample` for each channel,
    // slot by slot for the first tableSlots() slots (one slot for 16-bit
    // samples); empty for 32-bit words, whose places are fixed.
    const QVector<int> &slotOffsets() const { return offsets; }
    // The slots with an entry in slotOffsets(); a later slot of a 24-bit
    // group is the first slot's entries moved on by one frame per slot.
    int tableSlots() const { return int(slotReach.size()); }
    // Bytes of one frame: one sample of every stored channel.
    qint64 frameBytes() const;

    // The main road's reading: four bytes for each of the header's channel entries.
    qint64 wordFrameBytes() const;
    int wordChannels() const;
    // The bytes of the whole frames of 32-bit words in `rawBytes` sample bytes.
    qint64 wholeWordBytes(qint64 rawBytes) const;
    // The samples per channel the header's width shows of `rawBytes` sample
    // bytes: every leading sample whose bytes the byte map places inside them.
    qint64 headerWidthSamples(qint64 rawBytes) const;

    // How the main road reads `rawBytes` sample bytes whose header counts
    // `counted` samples per channel. Only a header that names a narrow width
    // (24-bit samples of 3 bytes, code 1, or 16-bit ones of 2, code 2) and
    // stores every channel entry can be read at that width; every other file
    // is read as words (one that stores fewer entries only while its words
    // can be samples: the header's width cannot show every entry). Where the count decides (the data hold the counted
    // samples at that width but not as 4-byte words) it is read at that
    // width. Where it does not (held both ways or neither way, or no count),
    // the words decide: a file whose every word is a sample of the header's
    // kind is a file of 32-bit words under a narrower format field (such
    // files exist) and stays words; a word that no such sample can be runs
    // across narrower samples (wordsAreSamples over wholeWordBytes decides).
    enum class MainRoadReading { Words, HeaderWidth, WordsIfSamples };
    MainRoadReading mainRoadReading(qint64 rawBytes, qint64 counted) const;
    // Whether every one of the `bytes` / 4 little-endian words at raw is a
    // sample of the header's kind: 24-bit (code 1) a sign-extended signed
    // value of the header's bits, 16-bit (code 2) an unsigned one.
    bool wordsAreSamples(const unsigned char *raw, qint64 bytes) const;

    // An interleave above 1 reads slot k of channel c through map entry
    // m k + c. Where the header does not hold that entry (all zero), the
    // slot is taken to lie k frames after the first slot's, as long as that
    // keeps every byte inside its frame group and read once; otherwise the
    // samples cannot be placed, and this is true.
    bool lacksMapEntries() const { return unplacedSlots; }

private:
    void layOutSlots(const RecordHeader &header);
    bool slotsPlacedInsideTheirGroup(const RecordHeader &header, int tabledSlots) const;
    bool narrowWidth() const;
    qint64 reach(qint64 slot) const;

    int channelCount = 0;
    int storedChannelCount = 0;
    int bitsBytes = 0;
    qint64 sampleBits = 0;
    int sampleFormat = 0;
    int bytesPerSample = 0;
    qint32 interleave = 0;
    QVector<int> offsets;
    bool unplacedSlots = false;
    // The furthest byte each table slot reads from its group's start.
    QVector<qint64> slotReach;
};
