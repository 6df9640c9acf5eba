// The analysis area's test program: limit tables and verdicts, the Sadovsky
// fit and its table files, the widget-free analyses, and the dialogs over
// them (shock forecast, safety assessment, spectra, integral, derivative,
// vector sum, sound level and the analysis print dialog), the report chain
// (settings, pictures, document, PDF and word-processor outputs) and Qt's
// print dialogs on the Print roads.
#include "../common/TestRunner.h"
#include "TestAnalysePrintDlg.h"
#include "TestAnalysisCore.h"
#include "TestAnalysisDialogs.h"
#include "TestDialogsFitScreen.h"
#include "TestGb6722Limits.h"
#include "TestPrintDialogsFitScreen.h"
#include "TestReportContent.h"
#include "TestReportDocuments.h"
#include "TestReportOutput.h"
#include "TestReportPictures.h"
#include "TestReportSetDlg.h"
#include "TestSadovsky.h"
#include "TestSadovskyTableFile.h"
#include "TestSafeAssessDlg.h"
#include "TestShockForecastDlg.h"
#include "TestSoundLevelDlg.h"

#include "TestForecastTextFit.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, TestGb6722Limits, TestSadovsky, TestSadovskyTableFile, TestShockForecastDlg,
        TestSafeAssessDlg, TestAnalysisCore, TestAnalysisDialogs, TestSoundLevelDlg, TestAnalysePrintDlg,
        TestReportSetDlg, TestReportPictures, TestReportContent, TestReportOutput, TestReportDocuments,
        TestForecastTextFit, TestDialogsFitScreen, TestPrintDialogsFitScreen>(argc, argv);
}
