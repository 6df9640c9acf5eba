#pragma once
// The test classes of the analysis dialogs' program.

int runAnalysisCoreTest(int argc, char **argv);
int runAnalysisDialogsTest(int argc, char **argv);
int runSoundLevelDlgTest(int argc, char **argv);
int runAnalysePrintDlgTest(int argc, char **argv);
