// The recording core's test program: formats, sources, providers, the
// reading and processing threads and the evaluation.
#include "../common/TestRunner.h"
#include "tst_axisranges.h"
#include "tst_b2s.h"
#include "tst_datadsp.h"
#include "tst_dataprothread.h"
#include "tst_device.h"
#include "tst_evaluation.h"
#include "tst_filebase.h"
#include "tst_providers.h"
#include "tst_rvdformat.h"
#include "tst_rvdwriter.h"
#include "tst_safefilename.h"
#include "tst_sampledecoder.h"
#include "tst_txtexport.h"
#include "tst_wav.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestAxisRanges, TestB2s, TestDataDsp, TestDataProThread, TestDevice,
        TestEvaluation, TestFileBase, TestProviders, TestRvdFormat, TestRvdWriter, TestSafeFileName, TestSampleDecoder,
        TestTxtExport, TestWav>(argc, argv);
}
