#pragma once

#include <QObject>

// The finder shared by the single-drive instrument kinds, on a simulated bus.
class TestUsbDriveFinder : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void makesOneDriverPerMatchingDriveInListingOrder();
    void findsNothingWithoutDrivesOrMatch();
    void leavesOutDrivesThatCannotBeOpened();
};
