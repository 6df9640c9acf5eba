// Feeds arbitrary bytes to the shock forecast's table import and fits the
// Sadovsky formula to the rows it accepts, as the forecast dialog does.

#include "FuzzScratchFile.h"
#include "SadovskyFormula.h"
#include "SadovskyTableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    static const QString path = fuzzScratchPath("fuzz_forecast_table.txt");
    if (!writeFuzzScratch(path, data, size))
        return 0;
    const SadovskyTableFile::ReadResult result = SadovskyTableFile::load(path);
    if (result.status == SadovskyTableFile::ReadResult::Ok)
        fitSadovsky(result.rows);
    return 0;
}
