#ifndef INTEGRALDLG_H
#define INTEGRALDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the first-order integral dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class IntegralDlg : public QDialog
{
    Q_OBJECT

public:
    explicit IntegralDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
