#ifndef DERIVATIVEDLG_H
#define DERIVATIVEDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the first-order derivative dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class DerivativeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DerivativeDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
