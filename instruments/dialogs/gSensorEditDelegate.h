#pragma once

#include <QStyledItemDelegate>

// Item delegate reserved for the sensor table; the editor page uses a plain one.
class gSensorEditDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
};
