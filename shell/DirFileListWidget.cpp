#include "DirFileListWidget.h"

DirFileListWidget::DirFileListWidget(QWidget *parent)
    : QWidget(parent)
{
}
