#pragma once

#include <QString>

// Where the cloud web service and its file server live. The defaults come
// from the build (neutral placeholders unless the build names real hosts);
// tests point them at a local service.
class CloudSettings
{
public:
    // Scheme and host (and port, when not the default), no trailing slash.
    static QString serviceOrigin();
    static QString fileServerHost();
    static int fileServerPort();

    static void setServiceOrigin(const QString &origin);
    static void setFileServerHost(const QString &host);
    static void setFileServerPort(int port);
};
