#pragma once

class QComboBox;

// The analysis and report dialogs open their combo boxes' lists with tall,
// wide rows, set by a style sheet on the combo. These helpers make that list
// keep its rows apart and show its entries whole.
namespace TallComboPopup {

// Gives the combo a list view whose rows are 30 pixels high (and 500 wide).
// Items the combo already holds are laid out again under the new rows.
void apply(QComboBox *combo);

// Widens the open list to the longest entry the combo holds now, so that no
// entry is cut at the list's right edge.
void widenToItems(QComboBox *combo);

} // namespace TallComboPopup
