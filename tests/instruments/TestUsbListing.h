#pragma once

#include <QObject>

// Finding the instruments: the sysfs walk on a fake tree and the id filter.
class TestUsbListing : public QObject
{
    Q_OBJECT
private slots:
    void fakeTreeListsTheInstrumentOnly();
    void missingClassFolderListsNothing();
    void idFilter_data();
    void idFilter();
};
