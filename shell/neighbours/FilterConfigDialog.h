#pragma once

#include <QDialog>

// Stand-in for the filter settings dialog of the older file road.
class FilterConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FilterConfigDialog(QWidget *parent = nullptr);
};
