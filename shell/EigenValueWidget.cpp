#include "EigenValueWidget.h"

EigenValueWidget::EigenValueWidget(QWidget *parent)
    : QWidget(parent)
{
}
