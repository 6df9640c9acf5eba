#ifndef TST_VIEWS_H
#define TST_VIEWS_H

#include <QObject>

// The test classes of the views; main.cpp runs them one after the other.

class ReductionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void matchesReference_data();
    void matchesReference();
    void fewSamplesKeepExactPositions();
    void columnShapes();
    void emptySeriesWritesDebugMessage();
    void integerMemberTruncatesTowardZero();
    void everyPixelColumnKeepsItsExtremes();
    void mapperTakesReductionOnlyWhenWeeding();
};

#endif
