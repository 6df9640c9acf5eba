/*
 * Runs a scripted HTTP service as a Python child process for the cloud tests. start writes the
 * served recordings into their folder, launches the script with the scenario and credentials, and
 * waits for the port it prints as its first line. origin builds a loopback URL from that port,
 * servedBytes reads back what a recording serves, and fileRequests gathers the FILE lines printed
 * later. stop, also run by the destructor, ends the process.
 */
#include "FakeCloudService.h"

#include "ServedRecordings.h"

#include <QElapsedTimer>

namespace {
// A watchdog, not a speed check: on a loaded machine the interpreter alone
// can take more than ten seconds to import its HTTP server.
constexpr int kStartTimeoutMs = 60000;
} // namespace

FakeCloudService::~FakeCloudService()
{
    stop();
}

bool FakeCloudService::start(
    const QString &scenario, const QString &user, const QString &password, const QString &loginCookie, int listRows)
{
    // Fails before any process starts if the folder is unusable or the recordings cannot be
    // written.
    if (!recordings.isValid() || !ServedRecordings::write(recordings.path()))
        return false;
    QStringList arguments
        = { QStringLiteral(CLOUD_SERVICE_SCRIPT), QStringLiteral("--scenario"), scenario, QStringLiteral("--user"),
              user, QStringLiteral("--password"), password, QStringLiteral("--recordings"), recordings.path() };
    // An empty cookie or a row count of zero or less leaves those options out.
    if (!loginCookie.isEmpty())
        arguments << QStringLiteral("--cookie") << loginCookie;
    if (listRows > 0)
        arguments << QStringLiteral("--rows") << QString::number(listRows);
    // Keeps standard error out of readLine, so only lines from standard output are parsed.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(PYTHON_EXECUTABLE), arguments);
    if (!process.waitForStarted(kStartTimeoutMs))
        return false;
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps until a whole line arrives or the watchdog runs out.
    while (!process.canReadLine() && clock.elapsed() < kStartTimeoutMs)
        process.waitForReadyRead(100);
    const QByteArray line = process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    // For "PORT 8123", mid(5) leaves "8123". Text that is not a number gives 0, and start then
    // reports failure.
    servicePort = line.mid(5).toInt();
    return servicePort > 0;
}

void FakeCloudService::stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // Asks the process to end first and kills it only after 3 seconds without exit.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

QString FakeCloudService::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(servicePort);
}

QByteArray FakeCloudService::servedBytes(const QString &name, const QString &fileId) const
{
    return ServedRecordings::bytes(recordings.path(), name, fileId);
}

QStringList FakeCloudService::fileRequests()
{
    // Reads only complete lines and drops any that are not FILE lines. Requests accumulate, so
    // each call returns every one seen so far.
    while (process.canReadLine()) {
        const QByteArray line = process.readLine().trimmed();
        if (line.startsWith("FILE "))
            requestedFiles.append(QString::fromUtf8(line.mid(5)));
    }
    return requestedFiles;
}
