#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs fake_cloud_service.py on 127.0.0.1 for one test and stops it again,
// serving recordings written by the project's own writer (ServedRecordings).
class FakeCloudService
{
public:
    ~FakeCloudService();

    // `listRows` sets the row count of the "large" scenario's one page and
    // the recordings cut short in the "cuts" scenario.
    bool start(const QString &scenario, const QString &user, const QString &password,
        const QString &loginCookie = QString(), int listRows = 0);
    void stop();

    int port() const { return servicePort; }
    QString origin() const;

    // The bytes served for the recording `name` with file id `fileId`.
    QByteArray servedBytes(const QString &name, const QString &fileId) const;
    // The names of the files asked for so far, in the order they came.
    QStringList fileRequests();

private:
    QTemporaryDir recordings;
    QProcess process;
    int servicePort = 0;
    QStringList requestedFiles;
};
