/*
 * Runs the four analysis dialog test classes under one QApplication and exits with the sum of
 * their failure counts.
 */
#include "AnalysisDialogsTests.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    failures += runAnalysisCoreTest(argc, argv);
    failures += runAnalysisDialogsTest(argc, argv);
    failures += runSoundLevelDlgTest(argc, argv);
    failures += runAnalysePrintDlgTest(argc, argv);
    return failures;
}
