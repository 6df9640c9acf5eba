#pragma once

#include <QVector>

// Widths for the columns of a table that should show every column whole in
// the room it has; free of widgets so it is tested directly.
namespace ColumnWidths {

// `natural` holds each column's width for its contents. When they fit in
// `room` they are kept. Otherwise column `yielding` gives way first, down to
// `floor`; when that is not enough, the widest columns are cut to one common
// width (never below `floor`) so that the last column ends inside the room.
QVector<int> fit(const QVector<int> &natural, int yielding, int floor, int room);

} // namespace ColumnWidths
