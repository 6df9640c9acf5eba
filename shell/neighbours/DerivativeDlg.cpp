/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "DerivativeDlg.h"

#include "NeighbourPlaceholder.h"

DerivativeDlg::DerivativeDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("DerivativeDlg"));
}
