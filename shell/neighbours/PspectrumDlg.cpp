/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "PspectrumDlg.h"

#include "NeighbourPlaceholder.h"

PspectrumDlg::PspectrumDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("PspectrumDlg"));
}
