#include "FarDirFileWidget.h"

FarDirFileWidget::FarDirFileWidget(QWidget *parent)
    : QWidget(parent)
{
}

bool FarDirFileWidget::loadDownloadedFiles()
{
    filesLoaded = false;
    return false;
}
