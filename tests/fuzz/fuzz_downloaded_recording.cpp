// Feeds arbitrary bytes to the cloud client's judgement of a download: is it
// a whole recording? Besides never crashing, a verdict must hold up under
// cuts: a download cut anywhere inside its first 256 bytes is never whole,
// and a cut that is judged whole means the bytes behind the cut changed
// nothing (more bytes never make a whole recording incomplete).

#include "DownloadedRecording.h"
#include "FuzzScratchFile.h"

#include <QFile>

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

DownloadedRecording::Verdict judged(const uint8_t *data, size_t size)
{
    static const QString path = fuzzScratchPath("fuzz_downloaded_recording");
    if (!writeFuzzScratch(path, data, size))
        std::abort();
    QFile file(path);
    return DownloadedRecording::judge(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const bool whole = judged(data, size) == DownloadedRecording::Verdict::Whole;
    // Cuts at the start, inside the first block and at two places the input
    // chooses through its last bytes.
    const size_t cuts[] = { 0, 7, 186, 255, size > 0 ? size_t(data[size - 1]) * size / 256 : 0,
        size > 1 ? size_t(data[size - 2]) * 4 : 0 };
    for (size_t cut : cuts) {
        if (cut >= size)
            continue;
        const bool cutWhole = judged(data, cut) == DownloadedRecording::Verdict::Whole;
        require(!(cutWhole && cut < 256));
        require(!cutWhole || whole);
    }
    return 0;
}
