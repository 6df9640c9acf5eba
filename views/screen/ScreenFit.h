#pragma once
// Keeps a dialog within the screen it is shown on: a netbook's 1024 x 600
// screen is smaller than several of the forms. What no longer fits is left to
// the dialog's own scroll area (or a text that scrolls anyway).

#include <QSize>

class QWidget;

namespace ScreenFit {

// The largest size the window's own area may take so that its frame, the
// window manager's title and border included, lies inside the screen's
// available room. Before the window manager has framed the window its frame
// is estimated as Qt's dialogs estimate it.
QSize room(const QWidget *window);

// Shrinks the window to that room, never below its minimum size (a form's
// fixed height gives way down to what its layout needs), and moves it back
// inside the room where it stands out.
void fit(QWidget *window);

} // namespace ScreenFit
