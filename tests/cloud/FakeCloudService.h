#pragma once

#include <QProcess>
#include <QString>

// Runs fake_cloud_service.py on 127.0.0.1 for one test and stops it again.
class FakeCloudService
{
public:
    ~FakeCloudService();

    // `listRows` sets the row count of the "large" scenario's one page.
    bool start(const QString &scenario, const QString &user, const QString &password,
        const QString &loginCookie = QString(), int listRows = 0);
    void stop();

    int port() const { return servicePort; }
    QString origin() const;

private:
    QProcess process;
    int servicePort = 0;
};
