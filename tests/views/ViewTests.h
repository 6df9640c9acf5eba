/*
 * Declares the views' test classes, each a QObject whose private slots QtTest runs as test
 * functions in the order they are declared. A slot whose name ends in _data is not a test itself.
 * It fills the data table that the slot with the same stem reads, so that test runs once per row.
 * The declarations hold no fields, so the classes share no state through this header.
 */
#pragma once

#include <QObject>

// The test classes of the views; main.cpp runs them one after the other.

class TestReduction : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before matchesReference to build its rows, so adding a row adds a run of
    // matchesReference without changing its body.
    void matchesReference_data();
    void matchesReference();
    void fewSamplesKeepExactPositions();
    void columnShapes();
    void emptySeriesWritesDebugMessage();
    void integerMemberTruncatesTowardZero();
    void everyPixelColumnKeepsItsExtremes();
    void degenerateMapsDrawWithoutFault();
    void mapperTakesReductionOnlyWhenWeeding();
    void summaryScanEqualsSequentialScan();
    void inPlaceRewriteIsDrawnAfterMark();
};

class TestPanner : public QObject
{
    Q_OBJECT
private slots:
    void dragFollowsPointerFromPressMaps();
    void dragDoesNotMoveMarker();
    void switchedOffAxisStays();
    void releaseWithoutMovePansOnce();
    void otherButtonEndsLivePanning();
    void outsideCanvasFreezes();
    void transformedAxisKeepsPointUnderPointer();
};

class TestPlot : public QObject
{
    Q_OBJECT
private slots:
    void readoutLines();
    // One row per combination of curve and marker to check, each giving one run of the test below.
    void readoutLegibleOverCurveAndMarker_data();
    void readoutLegibleOverCurveAndMarker();
    void clickPlacesMarkerOnNearestSample();
    void arrowKeysStepTheMarker();
    // The rows pair wheel input with the axes expected to zoom, so each row is a separate run of
    // the next slot.
    void wheelZoomsTheRightAxes_data();
    void wheelZoomsTheRightAxes();
    void zoomerRectangleAndSteps();
    void clearingKeepsTheSeries();
    void focusFrameColours();
    void narrowSpikeIsDrawn();
    void minimumHeightIgnoresTheTicks();
    void shortValueAxisTellsItsScale_data();
    void shortValueAxisTellsItsScale();
    void valueAxisRoundValues();
    void valueScaleDivision_data();
    void valueScaleDivision();
    void eightShortPlotsKeepTheirLabelsApart();
};

class TestMatrix : public QObject
{
    Q_OBJECT
private slots:
    // Each row here is one paging case that paging runs on its own.
    void paging_data();
    void paging();
    void maximiseAndStep();
    void lastPlotMaximisedStaysAtTheEnd();
    void clearedGridMovesOnlyFlags();
    void focusFrameAndBottomAxis();
    void plotCountKeepsPageSize();
    void plotStateAndScales();
};

class TestView : public QObject
{
    Q_OBJECT
private slots:
    void constructionAndChannelCount();
    // Supplies the rows that yScaleWidening runs once each.
    void yScaleWidening_data();
    void yScaleWidening();
    void providersFeedOnlyCountedPlots();
    void clearingNeverDeletesSeries();
    void configurationColours();
    void resetPlotStateOnlyWhileInteractive();
    void timeAxesLineUpAfterReadsAndResizes();
    void eightShortPlotsShowWholeCurvesAndReadouts();
    void gridDeletedByItsHost();
};

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void tableShowsSetAllAndChannels();
    void setAllColoursEveryWaveCurve();
    void rejectedColourChangesNothing();
    void textEditsAndCancel();
    void swatchGeometry();
    void rangeDialogModes();
};
