/*
 * Copies the channel list, taking null as empty, and exec() returns Accepted without ever showing
 * the dialog.
 */
#include "ReportPrintImageDlg.h"

ReportPrintImageDlg::ReportPrintImageDlg(TRecordData *record, QVector<int> *channels, QWidget *parent)
    : QDialog(parent)
    , m_record(record)
    , m_channels(channels ? *channels : QVector<int>())
{
}

int ReportPrintImageDlg::exec()
{
    setResult(QDialog::Accepted);
    return QDialog::Accepted;
}
