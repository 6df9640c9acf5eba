#pragma once

#include <QString>

// One row of the user's data list on the cloud service, copied whole.
struct RemoteFileRecord
{
    int reserved = 0;
    QString fileName;
    QString project;
    QString date;
    QString maximum1;
    QString maximum2;
    QString size;
    QString url;
};
