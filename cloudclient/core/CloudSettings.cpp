/*
 * Keeps the cloud service origin and the file server's host and port in one process-wide record,
 * seeded from build macros. Getters read it and setters overwrite it, so a setter changes what
 * every later getter call returns.
 */
#include "CloudSettings.h"

#ifndef TARVEX_SERVICE_ORIGIN
#define TARVEX_SERVICE_ORIGIN "http://cloud.example.invalid"
#endif
#ifndef TARVEX_FILE_SERVER_HOST
#define TARVEX_FILE_SERVER_HOST "files.example.invalid"
#endif
#ifndef TARVEX_FILE_SERVER_PORT
#define TARVEX_FILE_SERVER_PORT 8080
#endif

namespace {
struct Values
{
    QString origin = QStringLiteral(TARVEX_SERVICE_ORIGIN);
    QString fileHost = QStringLiteral(TARVEX_FILE_SERVER_HOST);
    int filePort = TARVEX_FILE_SERVER_PORT;
};

Values &values()
{
    // Built on the first call of any getter or setter, so the macro defaults hold until a setter
    // runs.
    static Values v;
    return v;
}
} // namespace

QString CloudSettings::serviceOrigin()
{
    return values().origin;
}
QString CloudSettings::fileServerHost()
{
    return values().fileHost;
}
int CloudSettings::fileServerPort()
{
    return values().filePort;
}

void CloudSettings::setServiceOrigin(const QString &origin)
{
    values().origin = origin;
}
void CloudSettings::setFileServerHost(const QString &host)
{
    values().fileHost = host;
}
void CloudSettings::setFileServerPort(int port)
{
    values().filePort = port;
}
