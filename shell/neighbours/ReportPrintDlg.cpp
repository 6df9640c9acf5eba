/*
 * Stores the record, settings and image list pointers without taking ownership, then fills the
 * dialog with the shared unavailable note.
 */
#include "ReportPrintDlg.h"

#include "NeighbourPlaceholder.h"

ReportPrintDlg::ReportPrintDlg(TRecordData *record, ReportSetInfo *settings, QVector<QImage> *images,
                               QWidget *parent)
    : QDialog(parent)
    , m_record(record)
    , m_settings(settings)
    , m_images(images)
{
    fillPlaceholderDialog(this, QStringLiteral("ReportPrintDlg"));
}
