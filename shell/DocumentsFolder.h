#pragma once

#include <QString>

// Where the user's documents live: "sound.wav" is written there and the
// cloud client's hand-off file is looked for there. Tests give a folder of
// their own.
class DocumentsFolder
{
public:
    virtual ~DocumentsFolder() = default;
    virtual QString path() const = 0;
};

// The platform's Documents folder.
class SystemDocumentsFolder : public DocumentsFolder
{
public:
    QString path() const override;
};
