#pragma once

#include "../common/InstalledSides.h"
#include "FarDirFileWidget.h"
#include "MyMainWindow.h"
#include "platform/CloudClientLauncher.h"
#include <QObject>
#include <QTemporaryDir>
#include <QTranslator>

// Starts whatever script the test names instead of the installed client.
class StubClientLauncher : public CloudClientLauncher
{
public:
    QString script;
    mutable QList<quint8> languages;
    QString program(quint8 language) const override
    {
        languages << language;
        return script;
    }
    // These tests are about what follows the client's end, not about a slow
    // start: a loaded machine may take longer than the program's 500 ms to
    // start a shell script.
    int startWaitMs() const override { return 60000; }
};

class TestCloudHandOff : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir workDir;
    QString downloads;
    QString previousDir;
    QTranslator translator;
    StubClientLauncher launcher;
    std::unique_ptr<InstalledSides> sides;

    // The stand-in client: leaves `sharedLines` as the hand-off file, then
    // runs `ending` (an exit or a crash).
    void makeClient(const QStringList &sharedLines, const QString &ending);

    QStringList downloadList(const QStringList &names) const;

    static void runClient(MyMainWindow &window);

    static FarDirFileWidget *remoteTree(MyMainWindow &window);

    // Samples that plot `channel` of the wave view shows (0 when none).
    static int shownSamples(MyMainWindow &window, int channel);

    // Waits until the record holds the recording of `channels` channels and
    // the wave view shows it.
    static bool waitForRead(MyMainWindow &window, int channels);

private slots:
    void initTestCase();

    void cleanupTestCase();

    void clientIsFoundNextToTheProgram_data();

    void clientIsFoundNextToTheProgram();

    void downloadShowsTheTreeAndOpensTheFirstFile();

    void otherEndsChangeNothing_data();

    void otherEndsChangeNothing();

    void missingClientKeepsTheWindow();
};
