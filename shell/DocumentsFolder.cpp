/*
 * Gives the platform's Documents folder, as QStandardPaths reports it.
 */
#include "DocumentsFolder.h"

#include <QStandardPaths>

QString SystemDocumentsFolder::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
