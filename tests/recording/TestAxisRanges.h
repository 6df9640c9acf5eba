#pragma once

#include <QObject>

// The axis ranges of the range command and the x range of "All Data": the
// worked numbers of the range dialog's three modes, plots without data, and
// the export target names; the time axis's step from a header's rate.
class TestAxisRanges : public QObject
{
    Q_OBJECT
private slots:
    void yRanges_data();
    void yRanges();
    void xRangeFromFirstSeries();
    void allDataRange();
    void exportTargetNames_data();
    void exportTargetNames();
    void timeAxisSteps_data();
    void timeAxisSteps();
};
