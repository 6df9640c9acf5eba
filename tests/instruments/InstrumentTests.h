/*
 * Declares the QtTest classes of the area. QtTest calls each private slot of a class as one test,
 * in declaration order, and runs init() before each test and cleanup() after it where the class
 * declares them. A slot ending in _data is not a test itself: it adds rows, and QtTest then runs
 * the test slot of the same name once per row, fetching that row's values.
 */
#pragma once
// The test classes of the instruments area, run by one program.

#include <QObject>

// Has init() but no cleanup(), so whatever init() prepares stays in place until the next test's
// init() runs.
class TestSensorFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaultTableIsWrittenByteForByte();
    void savedTableReadsBack();
    // Supplies the rows for damagedFilesLoadWithoutHarm, which QtTest runs once per row added
    // here.
    void damagedFilesLoadWithoutHarm_data();
    void damagedFilesLoadWithoutHarm();
    void loadAppendsAndLeavesListOnFailure();
    void saveReplacesShorterTableWhole();
    void saveLeavesFileOfAnotherKind();
    void saveReportsFailedWrite();
    void startUpSetsAsideAFileOfAnotherKind();
    void startUpOnMissingOrOwnDamagedTable();
    void startUpOnAPipeNeitherWaitsNorReplacesIt();
    void directionOneFiguresAreUnitsPerVolt();
    void recordStatesSensorsInVoltsPerUnit();
};

class TestSensorEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tableShowsDefaultRow();
    void newSensorIsStoredAsTyped_data();
    void newSensorIsStoredAsTyped();
    void existingDirectionOneSensorKeepsTypedFigures();
    void showingAndSavingAgainKeepsValues();
    void savingExistingNameChangesRowInPlace();
    void directionSwitchConvertsScales();
    void inputCheckRefuses_data();
    void inputCheckRefuses();
    void deleteRemovesEveryNamedSensor();
    void deleteKeepsLastSensor();
    void failedWriteIsReported();

private:
    // A member, so a value stored by init() is still there when cleanup() runs after the same
    // test.
    QString oldDir;
};

class TestChannelTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsHeadersAndAllChannelsRow();
    void allChannelsOffRespectsChoices();
    void channelRowOffKeepsTrigger();
    void editReachesSelectedCellsOfItsColumn();
    void rangeNotOfferedLeavesChannel();
    void sensorOfferedFromTableLastOfEqualNames();
    void editorsOfferChannelChoices();
    void coefficientHasNoEditorAndUnmatchedTextIsAccepted();
    void guardsRecordsItCannotShow();
};

// Declares no init() or cleanup(), so QtTest runs nothing of this class between its tests.
class TestChannelConfigDialog : public QObject
{
    Q_OBJECT
private slots:
    void formKeepsNamesAndTexts();
    // Like every _data slot, this one only adds rows; writeDimReportsOutcome then runs once for
    // each of them.
    void writeDimReportsOutcome_data();
    void writeDimReportsOutcome();
    void timeSyncSendsInjectedClock_data();
    void timeSyncSendsInjectedClock();
    void fileSourceSaysItCannot();
    void sourceDeletesItsDialogs();
};

class TestLengthTrigger : public QObject
{
    Q_OBJECT
private slots:
    void formKeepsNamesAndTexts();
    void setLengthShowsTimeAndPoints();
    void timeKindDrivesPoints();
    void pointsKindDrivesTime();
    void maxLengthLimitsBoth_data();
    void maxLengthLimitsBoth();
    void limitsBeforeMaximum();
    void switchingKindKeepsValues();
    void triggerValueIsClamped();
};

class TestWorkSet : public QObject
{
    Q_OBJECT
private slots:
    void fieldsFollowWorkMode();
    void openingChangesNoSetting();
    void choicesGoIntoShownMode();
    void sampleCountOnlyWithCounter();
};

class TestWorkConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formKeepsNamesAndTexts();
    void noDeviceShowsOnlySensorPageAndSendsNothing();
    void closingCommitsEveryDevice_data();
    void closingCommitsEveryDevice();
    void firstPageFollowsCommand();
    void sourceOutlivesTheDialog();

private:
    // Kept across init() and cleanup() of one test, as in TestSensorEditor.
    QString oldDir;
};

class TestCalTable : public QObject
{
    Q_OBJECT
private slots:
    void pageWithoutDeviceIsEmpty();
    void liveCellsFollowTemplateRanges();
    void editStoresIntoRange();
};

class TestDeviceSelect : public QObject
{
    Q_OBJECT
private slots:
    void formKeepsNamesAndTexts();
    void listingNeedsDevices();
    void doubleClickChoosesOne();
    void refreshOnlyAsks();
};
