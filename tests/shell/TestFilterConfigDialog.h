#pragma once

#include <QObject>

// The filter settings form: its fields, their ranges, and that it keeps
// what was typed between showings without touching the filter settings.
class TestFilterConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void formAndRanges();
    void keepsTypedValuesAfterCancel();
};
