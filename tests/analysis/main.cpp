#include "AnalysisTests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runGb6722LimitsTest(argc, argv);
    failures += runSadovskyTest(argc, argv);
    failures += runSadovskyTableFileTest(argc, argv);
    failures += runShockForecastDlgTest(argc, argv);
    failures += runSafeAssessDlgTest(argc, argv);
    failures += runForecastTextFitTest(argc, argv);
    return failures;
}
