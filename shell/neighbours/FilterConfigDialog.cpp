/*
 * Fills the dialog with the shared unavailable note and close button.
 */
#include "FilterConfigDialog.h"

#include "NeighbourPlaceholder.h"

FilterConfigDialog::FilterConfigDialog(QWidget *parent)
    : QDialog(parent)
{
    fillPlaceholderDialog(this, QStringLiteral("FilterConfigDialog"));
}
