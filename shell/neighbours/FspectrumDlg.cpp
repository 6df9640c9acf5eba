/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "FspectrumDlg.h"

#include "NeighbourPlaceholder.h"

FspectrumDlg::FspectrumDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("FspectrumDlg"));
}
