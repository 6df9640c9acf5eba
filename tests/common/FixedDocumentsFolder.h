#pragma once

#include "platform/DocumentsFolder.h"

// A documents folder of the test's own, in place of the user's.
class FixedDocumentsFolder : public DocumentsFolder
{
public:
    explicit FixedDocumentsFolder(const QString &folder)
        : folder(folder)
    {
    }
    QString path() const override { return folder; }

private:
    QString folder;
};
