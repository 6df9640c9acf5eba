#pragma once

#include <QDialog>

#include "TDeviceRecords.h"

// Stand-in for the record-length dialog: remembers the length it was given
// and hands it back unchanged.
class SampleLengthDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SampleLengthDialog(QWidget *parent = nullptr);

    void setLength(TDeviceLength *length, double rate);
    void setMaxLength(TDeviceLength maxLength);
    TDeviceLength length() const;

private:
    TDeviceLength m_length;
    TDeviceLength m_maxLength;
    double m_rate = 0.0;
};
