// The analysis, assessment and report commands of a build without the
// analysis area (BRANTEL_WITH_ANALYSIS off): the buttons stand and do nothing.
#include "MyMainWindow.h"

void MyMainWindow::tabTimeWeightedSound() { }
void MyMainWindow::tabFspectrum() { }
void MyMainWindow::tabPspectrum() { }
void MyMainWindow::tabIntegral() { }
void MyMainWindow::tabDerivative() { }
void MyMainWindow::tabVector() { }
void MyMainWindow::tabShockForecast() { }
void MyMainWindow::tabShockJudement() { }
void MyMainWindow::tabReport() { }
