// The analysis area's test program: limit tables and verdicts, the Sadovsky
// fit and its table files, the widget-free analyses, and the dialogs over
// them (shock forecast, safety assessment, spectra, integral, derivative,
// vector sum, sound level and the analysis print dialog), and the report
// chain (settings, pictures, document, PDF and word-processor outputs).
#include "../common/TestRunner.h"
#include "AnalysePrintDlgTest.h"
#include "AnalysisCoreTest.h"
#include "AnalysisDialogsTest.h"
#include "Gb6722LimitsTest.h"
#include "ReportContentTest.h"
#include "ReportOutputTest.h"
#include "ReportPicturesTest.h"
#include "ReportSetDlgTest.h"
#include "SadovskyTableFileTest.h"
#include "SadovskyTest.h"
#include "SafeAssessDlgTest.h"
#include "ShockForecastDlgTest.h"
#include "SoundLevelDlgTest.h"

#include "ForecastTextFitTest.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestClasses<QApplication, Gb6722LimitsTest, SadovskyTest, SadovskyTableFileTest, ShockForecastDlgTest,
        SafeAssessDlgTest, AnalysisCoreTest, AnalysisDialogsTest, SoundLevelDlgTest, AnalysePrintDlgTest,
        ReportSetDlgTest, ReportPicturesTest, ReportContentTest, ReportOutputTest, ForecastTextFitTest>(argc, argv);
}
