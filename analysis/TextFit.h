#pragma once

class QWidget;

// The designer forms place some controls at fixed positions and sizes chosen
// for one language and one font. These helpers widen such controls to the
// width their current text needs, so that no label, field or button cuts
// its text in either language. Controls in layouts size themselves.
namespace TextFit {

// The width the control needs for its current text (0 for other widgets).
int neededWidth(const QWidget *widget);

// Widens every fixed-placed control under root that is narrower than its
// text; never narrows one.
void widenToTexts(QWidget *root);

} // namespace TextFit
