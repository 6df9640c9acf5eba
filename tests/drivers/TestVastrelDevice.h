#pragma once

#include <QObject>

// The two-channel driver on a simulated instrument: what it takes from the
// page, its work modes, its parameter blocks, and its sample conversion.
class TestVastrelDevice : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void constructionReadsPageAndWritesNothing();
    void unreadablePageStillGivesAUsableDevice();
    void hostilePageTextsStayInTheirFields();
    void statusByteChoosesTheWorkModeTables_data();
    void statusByteChoosesTheWorkModeTables();
    void selectionDefaultsAndSharedSelection();
    void parameterBlockFields_data();
    void parameterBlockFields();
    void parameterBlockNeedsThePrepareCommand();
    void conversionDecodesTheFrameByteOrder();
    void conversionWithSecondChannelOff();
    void conversionRefusesWithoutSamples();
    void zeroCalibrationMeans_data();
    void zeroCalibrationMeans();
};
