/*
 * Keeps the record pointer and fills the dialog with the unavailable note.
 */
#include "VectorDlg.h"

#include "NeighbourPlaceholder.h"

VectorDlg::VectorDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("VectorDlg"));
}
