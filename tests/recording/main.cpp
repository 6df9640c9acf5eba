// The recording core's test program: formats, sources, providers, the
// reading and processing threads and the evaluation.
#include "../common/TestRunner.h"
#include "TestAxisRanges.h"
#include "TestB2s.h"
#include "TestDataDsp.h"
#include "TestDataProThread.h"
#include "TestDevice.h"
#include "TestEvaluation.h"
#include "TestFileBase.h"
#include "TestFileChooser.h"
#include "TestOneLineName.h"
#include "TestProviders.h"
#include "TestRvdFormat.h"
#include "TestRvdWriter.h"
#include "TestSafeFileName.h"
#include "TestSampleDecoder.h"
#include "TestSampleGeneratorArguments.h"
#include "TestTxtExport.h"
#include "TestWav.h"
#include "TestWholeFile.h"

#include <QApplication>

// The QApplication type and every test class are passed to runTestClasses as template arguments,
// and its result is the program's exit status; a new test class needs both its header included
// above and its name added to this list, or it is never run.
int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestAxisRanges, TestB2s, TestDataDsp, TestDataProThread, TestDevice,
        TestEvaluation, TestFileBase, TestFileChooser, TestOneLineName, TestProviders, TestRvdFormat, TestRvdWriter,
        TestSafeFileName, TestSampleDecoder, TestSampleGeneratorArguments, TestTxtExport, TestWav, TestWholeFile>(
        argc, argv);
}
