/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "ReportSetDlg.h"

#include "NeighbourPlaceholder.h"

ReportSetDlg::ReportSetDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("ReportSetDlg"));
}
