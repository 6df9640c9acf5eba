#ifndef PSPECTRUMDLG_H
#define PSPECTRUMDLG_H

#include <QDialog>

struct TRecordData;

// Stand-in for the spectrum in dB dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class PspectrumDlg : public QDialog
{
    Q_OBJECT

public:
    explicit PspectrumDlg(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
