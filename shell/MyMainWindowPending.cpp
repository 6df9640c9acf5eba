// Commands whose roads are not built yet: the commands of the older pages
// that no title-bar tab shows. Each returns without doing anything, so the
// wiring stands and every button is safe to press.
#include "MyMainWindow.h"

void MyMainWindow::rangeSet() {}
void MyMainWindow::rangeSetReplot() {}
void MyMainWindow::tabFileOpen() {}
void MyMainWindow::tabFileSaveAs() {}
void MyMainWindow::tabFileLast() {}
void MyMainWindow::tabFileNext() {}
void MyMainWindow::tabFilePrint() {}
void MyMainWindow::tabFileDimRepair() {}
void MyMainWindow::tabFileZeroRepair() {}
void MyMainWindow::tabDataFilterSelect(QAction *) {}
void MyMainWindow::tabDataFFTSelect() {}
void MyMainWindow::tabDataFilterConfig() {}
void MyMainWindow::tabDataXUnitSelect(QAction *) {}
void MyMainWindow::tabDataYUnitSelect(QAction *) {}
void MyMainWindow::tabDataChannelConfig() {}
void MyMainWindow::tabViewLastChannel() {}
void MyMainWindow::tabViewNextChannel() {}
void MyMainWindow::tabViewLastPage() {}
void MyMainWindow::tabViewNextPage() {}
void MyMainWindow::tabViewChannelCount(QAction *) {}
void MyMainWindow::tabViewRestore() {}
void MyMainWindow::tabViewAlignX() {}
void MyMainWindow::tabViewXVisibleSelect(QAction *) {}
void MyMainWindow::tabViewDrag() {}
void MyMainWindow::tabViewZoom() {}
void MyMainWindow::tabViewCalipers() {}
void MyMainWindow::tabViewXDrag() {}
void MyMainWindow::tabViewYDrag() {}
void MyMainWindow::tabViewXZoom() {}
void MyMainWindow::tabViewYZoom() {}
void MyMainWindow::tabViewYRangeTypeSelect() {}
void MyMainWindow::tabViewRangeSet() {}
