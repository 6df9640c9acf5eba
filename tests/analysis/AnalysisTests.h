#pragma once
// Each test class of the analysis area runs from one program.

int runGb6722LimitsTest(int argc, char** argv);
int runSadovskyTest(int argc, char** argv);
int runSadovskyTableFileTest(int argc, char** argv);
int runShockForecastDlgTest(int argc, char** argv);
int runSafeAssessDlgTest(int argc, char** argv);
int runForecastTextFitTest(int argc, char** argv);
