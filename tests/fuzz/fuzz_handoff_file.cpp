// Feeds arbitrary bytes to Brantel's reader of the hand-off file that the
// cloud client leaves behind ("tarvexdirConfig.txt").

#include "DownloadListReader.h"
#include "FuzzScratchFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    static const QString path = fuzzScratchPath("fuzz_handoff_file.txt");
    if (!writeFuzzScratch(path, data, size))
        return 0;
    const DownloadList list = DownloadListReader::read(path);
    // Every name Brantel would open must stay inside the folder.
    for (const QString &name : list.fileNames)
        if (!DownloadListReader::isPlainFileName(name))
            __builtin_trap();
    return 0;
}
