/*
 * Locates the cloud client by fixed names under tarvexdir and starts it. program() passes the
 * executable's folder to findClient(), and start() launches that path with a wait bounded by the
 * virtual startWaitMs().
 */
#include "platform/CloudClientLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
const int installedStartWaitMs = 500;

QString clientFileName(quint8 language)
{
    // Any nonzero language flag picks the Chinese client; only 0 gives the English one.
    QString name = language != 0 ? QStringLiteral("TarvexChinese") : QStringLiteral("TarvexEng");
#ifdef Q_OS_WIN
    name += QStringLiteral(".exe");
#endif
    return name;
}
} // namespace

QString CloudClientLauncher::program(quint8 language) const
{
    return findClient(QCoreApplication::applicationDirPath(), language);
}

bool CloudClientLauncher::start(QProcess &process, quint8 language) const
{
    const QString client = program(language);
    if (client.isEmpty())
        return false;
    // The path is the whole program name, so blanks in it split nothing.
    process.start(client, QStringList(), QIODevice::ReadWrite);
    return process.waitForStarted(startWaitMs());
}

int CloudClientLauncher::startWaitMs() const
{
    return installedStartWaitMs;
}

QStringList CloudClientLauncher::candidatePaths(const QString &applicationDir, quint8 language)
{
    const QString name = QStringLiteral("/tarvexdir/") + clientFileName(language);
    // cleanPath folds the "/..". For a folder /opt/app/bin, the second candidate becomes
    // /opt/app/tarvexdir/<name>.
    return { QDir::cleanPath(applicationDir + name), QDir::cleanPath(applicationDir + QStringLiteral("/..") + name) };
}

QString CloudClientLauncher::findClient(const QString &applicationDir, quint8 language)
{
    for (const QString &path : candidatePaths(applicationDir, language)) {
        const QFileInfo file(path);
        // A first candidate that exists but is not executable is passed over for the second.
        if (file.isFile() && file.isExecutable())
            return path;
    }
    return QString();
}
