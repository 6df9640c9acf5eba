/*
 * Fills the dialog with the shared unavailable note and close button.
 */
#include "FileSaveAsDialog.h"

#include "NeighbourPlaceholder.h"

FileSaveAsDialog::FileSaveAsDialog(QWidget *parent)
    : QDialog(parent)
{
    fillPlaceholderDialog(this, QStringLiteral("FileSaveAsDialog"));
}
