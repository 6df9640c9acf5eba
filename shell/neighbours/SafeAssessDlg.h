#ifndef SAFEASSESSDLG_H
#define SAFEASSESSDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the safety assessment dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class SafeAssessDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SafeAssessDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
