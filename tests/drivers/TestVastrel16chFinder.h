#pragma once

#include <QObject>

// Finding multi-unit instruments: the grouping of units into sets by their
// page heads, the finder on a simulated bus and on a fake sysfs tree, and
// whole runs of the sets it finds through the acquisition thread.
class TestVastrel16chFinder : public QObject
{
    Q_OBJECT
private slots:
    void groupingByPageHeads_data();
    void groupingByPageHeads();
    void findsSetsAndLoneUnitsOnTheBus();
    void findsShuffledUnitsOnASysfsTree();
    void runOfAFoundSetReadsBack_data();
    void runOfAFoundSetReadsBack();
};
