#ifndef VECTORDLG_H
#define VECTORDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the vector sum dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class VectorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VectorDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
