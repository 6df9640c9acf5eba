/*
 * Fills the dialog with the shared unavailable note; it takes no record.
 */
#include "ShockForecastDlg.h"

#include "NeighbourPlaceholder.h"

ShockForecastDlg::ShockForecastDlg(QWidget *parent)
    : QDialog(parent)
{
    fillPlaceholderDialog(this, QStringLiteral("ShockForecastDlg"));
}
