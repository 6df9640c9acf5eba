#pragma once

#include <QTableView>

// The sensor table: whole rows, one at a time, never edited in place.
class gSensorEditView : public QTableView
{
    Q_OBJECT
public:
    explicit gSensorEditView(QWidget *parent = nullptr);
};
