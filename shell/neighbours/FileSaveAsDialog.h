#pragma once

#include <QDialog>

// Stand-in for the text export dialog of the older file road.
class FileSaveAsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FileSaveAsDialog(QWidget *parent = nullptr);
};
