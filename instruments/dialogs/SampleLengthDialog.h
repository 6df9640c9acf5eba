#pragma once

#include <QDialog>

#include "TDeviceRecords.h"

namespace Ui {
class SampleLengthDialog;
}

// Edits a custom record length or pre-trigger length, as a time in
// milliseconds or as a number of sample points; the shown sample rate links
// the two, and editing the active field updates the other.
class SampleLengthDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SampleLengthDialog(QWidget *parent = nullptr);
    ~SampleLengthDialog() override;

    void setLength(const TDeviceLength &length, double rate);
    void setMaxLength(const TDeviceLength &max);
    TDeviceLength length();

    int largestTimeMs() const { return maxTimeMs; }
    int largestPoints() const { return maxPoints; }
    Ui::SampleLengthDialog *form() const { return ui; }

private slots:
    void on_radioTime_toggled(bool checked);
    void on_radioDots_toggled(bool checked);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_dotsCount_valueChanged(double arg1);
    void on_timeCount_valueChanged(double arg1);

private:
    void updateMode();
    void showValues();
    void connectActiveSpinBox();
    void disconnectSpinBoxes();

    Ui::SampleLengthDialog *ui;
    TDeviceLength chosenLength;
    double sampleRate = 0.0;
    int maxTimeMs = 0;
    int maxPoints = 0;
};
