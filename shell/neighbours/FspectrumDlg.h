#ifndef FSPECTRUMDLG_H
#define FSPECTRUMDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the amplitude spectrum dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class FspectrumDlg : public QDialog
{
    Q_OBJECT

public:
    explicit FspectrumDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
