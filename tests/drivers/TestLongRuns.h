#pragma once

#include <QObject>

// What an instrument left recording all day meets: continuous streams that
// never run dry, an instrument that hangs and is given up by name while the
// others go on, and a failure whose reason reaches the report.
class TestLongRuns : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void continuousStreamOutlastsItsOldEnd_data();
    void continuousStreamOutlastsItsOldEnd();
    void stalledInstrumentIsGivenUpByNameWhileAnotherGoesOn();
    void deniedNodeNamesTheUdevRuleInTheReport();
};
