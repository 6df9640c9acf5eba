/*
 * Keeps the given record pointer and fills the dialog with the shared unavailable note.
 */
#include "SafeAssessDlg.h"

#include "NeighbourPlaceholder.h"

SafeAssessDlg::SafeAssessDlg(TRecordData *record, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
{
    fillPlaceholderDialog(this, QStringLiteral("SafeAssessDlg"));
}
