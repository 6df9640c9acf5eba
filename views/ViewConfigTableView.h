#pragma once

#include <QTableView>

// The channel table of the view-configuration dialog: edits start on the
// current cell, single selection, stretched columns.
class ViewConfigTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ViewConfigTableView(QWidget *parent = nullptr);
};
