#include "DownloadedRecording.h"

#include "RecordHeader.h"
#include "RvdFormat.h"
#include "SampleLayout.h"

#include <QFile>

#include <memory>

namespace DownloadedRecording {

Verdict judge(QFile &file)
{
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly))
        return Verdict::Incomplete;
    const qint64 fileSize = file.size();
    const auto header = std::make_unique<RecordHeader>();
    qint32 headerLength = 0;
    switch (RvdFormat::readHeader(file, fileSize, RecordHeader::kMaxChannels, header.get(), &headerLength)) {
    case RvdFormat::HeaderResult::Ok:
        break;
    case RvdFormat::HeaderResult::NotRvd:
        return Verdict::NotRecording;
    case RvdFormat::HeaderResult::ReadFailed:
    case RvdFormat::HeaderResult::Damaged:
        return Verdict::Incomplete;
    }

    const qint64 counted = header->samplesPerChannel();
    if (counted <= 0)
        return Verdict::Whole;
    const qint64 sampleBytes = fileSize - headerLength;
    const SampleLayout layout(*header);
    if (layout.decodable())
        return layout.samplesWithin(sampleBytes, counted) == counted ? Verdict::Whole : Verdict::Incomplete;
    // A sample format the file source cannot lay out: Brantel's main road
    // still reads such a file, as one 32-bit word per channel entry in each
    // frame, so that is what it must hold.
    return sampleBytes / layout.wordFrameBytes() >= counted ? Verdict::Whole : Verdict::Incomplete;
}

} // namespace DownloadedRecording
