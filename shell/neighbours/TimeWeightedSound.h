#ifndef TIMEWEIGHTEDSOUND_H
#define TIMEWEIGHTEDSOUND_H

#include <QDialog>

struct TRecordData;

// Stand-in for the time-weighted sound level dialog until the analysis dialogs are built: it
// keeps the record it is given, shows a note and closes when asked.
class TimeWeightedSound : public QDialog
{
    Q_OBJECT

public:
    explicit TimeWeightedSound(TRecordData *record, QWidget *parent = nullptr);

private:
    TRecordData *m_record;
};

#endif
