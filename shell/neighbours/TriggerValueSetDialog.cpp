/*
 * Only fills the dialog with the unavailable note; the trigger value is kept inline.
 */
#include "TriggerValueSetDialog.h"

#include "NeighbourPlaceholder.h"

TriggerValueSetDialog::TriggerValueSetDialog(QWidget *parent)
    : QDialog(parent)
{
    fillPlaceholderDialog(this, QStringLiteral("TriggerValueSetDialog"));
}
