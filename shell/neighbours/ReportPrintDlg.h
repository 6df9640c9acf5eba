#pragma once

#include <QDialog>
#include <QImage>
#include <QVector>

#include "ReportSetDlg.h"

struct TRecordData;

// Stand-in for the report dialog: keeps the three borrowed pointers for its
// life and shows a note.
class ReportPrintDlg : public QDialog
{
    Q_OBJECT

public:
    ReportPrintDlg(TRecordData *record, ReportSetInfo *settings, QVector<QImage> *images,
                   QWidget *parent = nullptr);

private:
    TRecordData *m_record;
    ReportSetInfo *m_settings;
    QVector<QImage> *m_images;
};
