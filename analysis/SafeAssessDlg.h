#pragma once
// Judges the vibration channels of the loaded recording against the limits of
// GB 6722-2014 for a chosen structure type and main-frequency measure.

#include <QDialog>
#include <QVector>

#include "SafetyAssessment.h"

namespace Ui {
class SafeAssessDlg;
}
struct TRecordData;

class SafeAssessDlg : public QDialog
{
    Q_OBJECT

public:
    // The record is only read; it must outlive the dialog.
    explicit SafeAssessDlg(TRecordData *record, QWidget *parent = nullptr);
    ~SafeAssessDlg() override;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_2_currentIndexChanged(int index);

private:
    void showValues();
    void assess();
    QVector<AssessedChannel> channelsToJudge() const;

    Ui::SafeAssessDlg *ui;
    const TRecordData *shownRecord;
};
