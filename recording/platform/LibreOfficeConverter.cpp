#include "platform/LibreOfficeConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {
QString tr(const char *source)
{
    return QCoreApplication::translate("WordEngine", source);
}

// soffice is a launcher that starts the real office as its child, so killing
// the launcher on a time-out left the office converting (and holding its
// profile) with nobody waiting. Started as the head of a process group of its
// own, the whole group goes together.
class OfficeProcess : public QProcess
{
public:
    void killGroup()
    {
        const qint64 head = processId();
        if (head > 0)
            ::kill(-static_cast<pid_t>(head), SIGKILL);
        kill();
    }

protected:
    void setupChildProcess() override { ::setpgid(0, 0); }
};
} // namespace

LibreOfficeConverter::LibreOfficeConverter(const QString &program, int timeoutMs)
    : givenProgram(program)
    , timeoutMs(timeoutMs)
{
}

QString LibreOfficeConverter::program() const
{
    // Looked up at each use: the program's converter lives as long as the
    // program, and LibreOffice may be installed while it runs.
    return givenProgram.isEmpty() ? findProgram() : givenProgram;
}

QString LibreOfficeConverter::profileFolder(std::unique_ptr<QTemporaryDir> *spare)
{
    // A profile of our own, kept between conversions: building one costs
    // LibreOffice most of its start.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString kept = cache + QStringLiteral("/libreoffice-profile");
    if (!cache.isEmpty() && QDir().mkpath(kept))
        return kept;
    *spare = std::make_unique<QTemporaryDir>();
    return (*spare)->path();
}

QString LibreOfficeConverter::findProgram()
{
    for (const char *name : { "soffice", "libreoffice" }) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(name));
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

bool LibreOfficeConverter::isAvailable() const
{
    const QString converterProgram = program();
    return !converterProgram.isEmpty() && QFileInfo(converterProgram).isExecutable();
}

bool LibreOfficeConverter::convert(
    const QString &odtPath, const QString &format, const QString &outputFolder, QString *error)
{
    const QString converterProgram = program();
    if (converterProgram.isEmpty() || !QFileInfo(converterProgram).isExecutable()) {
        *error = tr("找不到LibreOffice");
        return false;
    }
    std::unique_ptr<QTemporaryDir> spareProfile;
    const QString profile = profileFolder(&spareProfile);
    const QStringList arguments = { QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"), format,
        QStringLiteral("--outdir"), outputFolder, odtPath };
    OfficeProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(converterProgram, arguments);
    if (!process.waitForStarted()) {
        *error = tr("无法启动LibreOffice：") + process.errorString();
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.killGroup();
        process.waitForFinished();
        *error = tr("LibreOffice转换超时");
        return false;
    }
    const QString output
        = QDir(outputFolder).filePath(QFileInfo(odtPath).completeBaseName() + QLatin1Char('.') + format);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(output).isFile()) {
        *error = tr("LibreOffice转换失败：") + QString::fromLocal8Bit(process.readAll()).trimmed();
        return false;
    }
    return true;
}
