#include "SampleLayout.h"

#include "RecordHeader.h"

#include <algorithm>

namespace {
const unsigned char kZeroEntry[4] = { 0, 0, 0, 0 };

// Entries beyond the stored table read as zero bytes.
const unsigned char *mapEntry(const RecordHeader &header, int e)
{
    return e < RecordHeader::kMaxChannels ? header.byteMap[e] : kZeroEntry;
}

// Whether map entry e is held by the header: stored with a channel entry,
// or (past them) not all zero.
bool holdsEntry(const RecordHeader &header, int storedEntries, int e)
{
    const unsigned char *entry = mapEntry(header, e);
    return e < storedEntries || entry[0] != 0 || entry[1] != 0 || entry[2] != 0 || entry[3] != 0;
}

int storedEntryCount(const RecordHeader &header)
{
    return qBound(0, int(header.channelCount), int(RecordHeader::kMaxChannels));
}

// Byte offsets inside a frame group, `bytes` per slot, slot by slot. Slot k
// of channel c reads map entry m k + c; a slot whose entry the header does
// not hold lies one frame further on per slot than the first slot.
QVector<int> groupOffsets(const RecordHeader &header, int m, int slotCount, int bytes)
{
    const int storedEntries = storedEntryCount(header);
    const int frameBytes = m * header.bytesPerSample();
    QVector<int> offsets;
    offsets.reserve(m * slotCount * bytes);
    for (int k = 0; k < slotCount; ++k) {
        for (int c = 0; c < m; ++c) {
            const int e = m * k + c;
            const bool held = holdsEntry(header, storedEntries, e);
            const unsigned char *base = held ? mapEntry(header, e) : mapEntry(header, c);
            const int shift = held ? 0 : k * frameBytes;
            for (int i = 0; i < bytes; ++i)
                offsets.append(base[i] + shift);
        }
    }
    return offsets;
}
} // namespace

SampleLayout::SampleLayout(const RecordHeader &header)
    : channelCount(qBound(0, int(header.channelCount), int(RecordHeader::kMaxChannels)))
    // Widened first: a hostile bit count must not overflow the rounding.
    , bitsBytes(int((qint64(header.sampleBits) + 7) / 8))
    , sampleBits(header.sampleBits)
    , sampleFormat(header.sampleFormat())
    , bytesPerSample(header.bytesPerSample())
    , interleave(header.interleave())
{
    for (int c = 0; c < channelCount; ++c)
        if (header.channelEnabled(c) != 0)
            ++storedChannelCount;
    if (decodable())
        layOutSlots(header);
}

bool SampleLayout::decodable() const
{
    if (storedChannelCount == 0)
        return false;
    const bool sized = bytesPerSample > 0;
    switch (sampleFormat) {
    case 1:
        return bitsBytes == 3 && sized;
    case 2:
        return bitsBytes == 2 && sized;
    case 5:
        return bitsBytes == 4;
    default:
        return false;
    }
}

void SampleLayout::layOutSlots(const RecordHeader &header)
{
    const int m = storedChannelCount;
    if (sampleFormat == 5) {
        slotReach = { frameBytes() - 1 };
        return;
    }
    // Slots past the map entries a header can hold all lie a whole frame
    // further on than the slot before; only the first ones need a table.
    const int bytes = sampleFormat == 1 ? 3 : 2;
    const int tabledSlots = int(qMin<qint64>(samplesPerGroup(), (RecordHeader::kMaxChannels + m - 1) / m));
    offsets = groupOffsets(header, m, tabledSlots, bytes);
    slotReach.fill(0, tabledSlots);
    for (int k = 0; k < tabledSlots; ++k)
        for (int i = 0; i < m * bytes; ++i)
            slotReach[k] = qMax<qint64>(slotReach[k], offsets[k * m * bytes + i]);
    unplacedSlots = !slotsPlacedInsideTheirGroup(header, tabledSlots);
}

// A slot taken from the first slot's entries, k frames on, is only a
// reading of the file when it stays inside its frame group and reads no
// byte that another sample of the group reads: a layout whose slots are not
// consecutive frames (two samples of one channel spread over a wider frame)
// would otherwise be read across groups.
bool SampleLayout::slotsPlacedInsideTheirGroup(const RecordHeader &header, int tabledSlots) const
{
    const int m = storedChannelCount;
    const int storedEntries = storedEntryCount(header);
    bool anyMoved = samplesPerGroup() > tabledSlots;
    for (int e = m; e < m * tabledSlots && !anyMoved; ++e)
        anyMoved = !holdsEntry(header, storedEntries, e);
    if (!anyMoved)
        return true;
    const qint64 group = groupBytes();
    if (samplesPerGroup() > tabledSlots && slotReach[0] >= frameBytes())
        return false;
    const int furthest = *std::max_element(offsets.cbegin(), offsets.cend());
    if (furthest >= group)
        return false;
    QVector<bool> read(furthest + 1, false);
    for (const int at : offsets) {
        if (read[at])
            return false;
        read[at] = true;
    }
    return true;
}

int SampleLayout::samplesPerGroup() const
{
    return sampleFormat == 1 && interleave > 0 ? interleave : 1;
}

qint64 SampleLayout::frameBytes() const
{
    return qint64(storedChannelCount) * (sampleFormat == 5 ? 4 : bytesPerSample);
}

qint64 SampleLayout::groupBytes() const
{
    return frameBytes() * samplesPerGroup();
}

// The furthest byte that slot `slot` of a group reads, from the group's start.
qint64 SampleLayout::reach(qint64 slot) const
{
    return slot < tableSlots() ? slotReach[int(slot)] : slotReach[0] + slot * frameBytes();
}

qint64 SampleLayout::samplesWithin(qint64 rawBytes, qint64 wanted) const
{
    if (!decodable() || wanted <= 0 || rawBytes <= 0)
        return 0;
    const qint64 g = samplesPerGroup();
    const qint64 group = groupBytes();
    qint64 widest = *std::max_element(slotReach.cbegin(), slotReach.cend());
    if (g > tableSlots())
        widest = qMax(widest, reach(g - 1));
    // Whole groups first, then the slots of the group where the data end.
    const qint64 wholeGroups = rawBytes > widest ? (rawBytes - widest - 1) / group + 1 : 0;
    if (wholeGroups >= (wanted + g - 1) / g)
        return wanted;
    const qint64 at = wholeGroups * group;
    qint64 slot = 0;
    while (slot < tableSlots() && at + slotReach[int(slot)] < rawBytes)
        ++slot;
    const qint64 room = rawBytes - 1 - at - slotReach[0];
    if (slot == tableSlots() && slot < g && room >= 0)
        slot = qMin(g, qMax(slot, room / frameBytes() + 1));
    return qMin(wanted, wholeGroups * g + slot);
}

int SampleLayout::wordChannels() const
{
    return channelCount;
}

qint64 SampleLayout::wordFrameBytes() const
{
    return qint64(channelCount) * 4;
}

qint64 SampleLayout::wholeWordBytes(qint64 rawBytes) const
{
    const qint64 frame = wordFrameBytes();
    return frame > 0 && rawBytes > 0 ? rawBytes / frame * frame : 0;
}

qint64 SampleLayout::headerWidthSamples(qint64 rawBytes) const
{
    const qint64 frame = frameBytes();
    if (frame <= 0 || rawBytes <= 0)
        return 0;
    // No sample lies past the data's whole frames; the map decides how many
    // of them it can read (an interleaved group cut short may hold fewer).
    return samplesWithin(rawBytes, rawBytes / frame);
}

bool SampleLayout::narrowWidth() const
{
    return (sampleFormat == 1 && bytesPerSample == 3) || (sampleFormat == 2 && bytesPerSample == 2);
}

SampleLayout::MainRoadReading SampleLayout::mainRoadReading(qint64 rawBytes, qint64 counted) const
{
    if (!narrowWidth() || !decodable() || rawBytes <= 0)
        return MainRoadReading::Words;
    // The main road shows every channel entry; frames of the stored ones
    // alone cannot show them all. Words that can be samples are read as the
    // format's readers always read them; any other words are no reading.
    if (!storesEveryEntry())
        return wholeWordBytes(rawBytes) > 0 ? MainRoadReading::WordsIfSamples : MainRoadReading::Words;
    const bool heldAtWidth = counted > 0 && samplesWithin(rawBytes, counted) >= counted;
    const bool heldAsWords = counted > 0 && rawBytes / wordFrameBytes() >= counted;
    if (heldAtWidth && !heldAsWords)
        return MainRoadReading::HeaderWidth;
    // Read as words the data would show nothing.
    if (wholeWordBytes(rawBytes) == 0)
        return MainRoadReading::HeaderWidth;
    return MainRoadReading::WordsIfSamples;
}

bool SampleLayout::wordsAreSamples(const unsigned char *raw, qint64 bytes) const
{
    if (sampleBits < 1 || sampleBits > 31)
        return true;
    // 24-bit samples are signed, 16-bit ones unsigned.
    const bool isSigned = sampleFormat != 2;
    const qint64 lowest = isSigned ? -(qint64(1) << (sampleBits - 1)) : 0;
    const qint64 beyond = qint64(1) << (isSigned ? sampleBits - 1 : sampleBits);
    for (qint64 at = 0; at + 4 <= bytes; at += 4) {
        const qint64 word = le::readInt32(raw + at);
        if (word < lowest || word >= beyond)
            return false;
    }
    return true;
}
