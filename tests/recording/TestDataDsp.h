/*
 * Declares the Qt Test slots for the processing-thread tests; Qt Test runs each private slot as a
 * test, in the order declared.
 */
#pragma once

#include <QObject>

class TestDataDsp : public QObject
{
    Q_OBJECT
private slots:
    void withoutListReportsDataProcessDone();
    void emptyListReportsDone();
    void computesOnlyUnprocessedProviders();
    void stopAfterFirstReportsAbortWithProgress_data();
    void stopAfterFirstReportsAbortWithProgress();
    void secondStartWaitsForFirstPass();
};
