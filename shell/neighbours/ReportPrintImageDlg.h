#pragma once

#include <QDialog>
#include <QImage>
#include <QVector>

struct TRecordData;

// Stand-in for the report picture dialog: it draws nothing and accepts at
// once, leaving an empty picture list for the report.
class ReportPrintImageDlg : public QDialog
{
    Q_OBJECT

public:
    ReportPrintImageDlg(TRecordData *record, QVector<int> *channels, QWidget *parent = nullptr);

    int exec() override;

    QVector<QImage> images;

private:
    TRecordData *m_record;
    QVector<int> m_channels;
};
