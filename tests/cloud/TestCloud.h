/*
 * Declares the Qt Test suite for the cloud client, whose slots are spread over several source
 * files: widget-free core checks, hand-off file checks and runs against a local fake service.
 * initTestCase installs the recording doubles once. init clears their records before each test, so
 * every case starts with no exit codes, warnings, passwords or chosen folder. Client tests start
 * the service with startClient, arm onRemoteList before calling login, and then wait with timed
 * checks while the list's modal loop runs the armed action.
 */
#pragma once

#include "SimulatedPlatform.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

class FakeCloudService;
class FileInfoDlg;
class LadingDlg;

class TestCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Scraping and addresses (no network)
    void scrapeToken_data();
    void scrapeToken();
    void scrapePageReadsRows();
    void scrapePageRefusesBrokenPages_data();
    void scrapePageRefusesBrokenPages();
    void scrapePageRowScanQuirks();
    void plainFileNames_data();
    void plainFileNames();
    void downloadUrlKeepsPageTextsApart();
    void loginFormIsPercentEncoded();
    void pagingStaysOnTheService();

    // Filtering, units, progress (no network)
    void convertMaximumCell_data();
    void convertMaximumCell();
    void filterByProjectAndDate_data();
    void filterByProjectAndDate();
    void fitColumnWidths_data();
    void fitColumnWidths();
    void progressOnlyGrows();
    void downloadedRecordingVerdicts_data();
    void downloadedRecordingVerdicts();
    void distinctFileNames_data();
    void distinctFileNames();
    void failureReasonsInBothLanguages_data();
    void failureReasonsInBothLanguages();

    // Hand-off file
    void handOffFirstStartCreatesPrivateEmptyFile();
    void handOffLoginAndDownloadRewrites();
    void handOffPipeNeitherWaitsNorStays();
    void handOffKeepsAByteOrderMarkInAName();
    void handOffRewriteThatDoesNotFitKeepsTheEarlierFile();
    void handOffFolderIsReadAsWritten_data();
    void handOffFolderIsReadAsWritten();
    void goingOnFromAFolderEndingInABlank_data();
    void goingOnFromAFolderEndingInABlank();
    void saveFolderWithALineBreakIsRefused();

    // The client against the local service
    void endToEndListFilterDownload();
    void everyTickedFileAlreadyPresentEndsAtOnce();
    void missingFolderWarnsAndChooserCancelEmptiesIt();
    void cancelRemovesOnlyThisRunsPartialFiles();
    void failingTruncatedAndUnsizedDownloads();
    void escAndCloseRequestDoNotEndTheDownloads();
    void remoteListColumnsFitTheDefaultSize_data();
    void remoteListColumnsFitTheDefaultSize();
    void remoteListFitsANetbookScreen();
    void loginAnswer_data();
    void loginAnswer();
    void staleLoginCookieDoesNotPass();
    void passwordWithFormCharactersLogsIn();
    void rememberedPasswordComesFromTheKeyring();
    void hostileFileNamesAreRefused();
    void directionControlsInNamesAreShownEscaped();
    void invisibleCharactersInNamesAreShownEscaped();
    void recordingsOfOneNameAreAllFetched();
    void thousandsOfDownloadsUnderALowOpenFileLimit();
    void brokenServiceGivesCommunicationError_data();
    void brokenServiceGivesCommunicationError();

    // When not everything goes to plan
    void handOffWrittenWithoutDocumentsFolder();
    void unwritableHandOffIsSaidNotReported();
    void fullDocumentsFolderKeepsTheHandOffFile();
    void failingRowAmongGoodOnesLetsTheUserGoOn();
    void failedRowsSayTheirReasons();
    void goingOnIsOfferedOnlyWhenAFileArrived_data();
    void goingOnIsOfferedOnlyWhenAFileArrived();
    void longFailedNameStaysInsideTheWindow();
    void failureSentenceStaysWithinItsLines_data();
    void failureSentenceStaysWithinItsLines();
    void filesCutAtTheirOwnLengthsShareOneReason();
    void transfersThatCannotBeTrustedSayWhy_data();
    void transfersThatCannotBeTrustedSayWhy();
    void retriedRowProgressStartsAgain();
    void recordingShorterThanItsHeaderFails();
    void downloadsAreWholeRecordingsOrFail();
    void hundredsOfFailedNamesStayInsideTheWindow();
    void unwritableSaveFolderIsSaidBeforeAnyTransfer();
    void fullSaveFolderNamesTheReason();
    void diskFillingDuringDownloadsNamesTheReason();

private:
    // Returns null when the service fails to start. Otherwise it points the cloud settings at the
    // service's origin and at its port on the loopback host, and returns a shown login window that
    // the caller owns.
    std::unique_ptr<LadingDlg> startClient(FakeCloudService &service, const QString &scenario, const QString &user,
        const QString &password, const QString &loginCookie = QString(), int listRows = 0);
    // Fills the name and password fields and clicks the login button. The answer comes
    // asynchronously, so callers follow this with a timed check.
    void login(LadingDlg *client, const QString &user, const QString &password);
    // Logs in as "engineer" and, once the remote list shows, starts the
    // download of table rows `rows` into `folder`.
    void downloadRows(LadingDlg *client, const QString &folder, const QList<int> &rows);
    // Runs `action` on the remote file list once it is shown (inside its
    // modal loop); rejects the list when the action failed a check.
    void onRemoteList(std::function<void(FileInfoDlg *)> action);
    // True once a watched list has been shown and handed to an action. init resets it before each
    // test.
    bool remoteListRan() const { return remoteListShown; }
    // Returns the path of an emptied folder of that name under the test's home, after removing
    // whatever an earlier test left there.
    QString newFolder(const QString &name) const;

    // Stands in for the user's home: initTestCase points HOME and XDG_CONFIG_HOME at it, so the
    // hand-off file lands inside.
    QTemporaryDir home;
    RecordingEnder ender;
    FixedFolderChooser chooser;
    RecordingWarning warnings;
    MemoryPasswordStore keyring;
    bool remoteListShown = false;
    // A guarded pointer, so it reads null once the timer is gone. cleanup deletes a watcher still
    // polling for a list that never appeared.
    QPointer<QTimer> listWatcher;
};
