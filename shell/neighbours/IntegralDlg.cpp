/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "IntegralDlg.h"

#include "NeighbourPlaceholder.h"

IntegralDlg::IntegralDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("IntegralDlg"));
}
