#pragma once

#include <QString>

// Where the user's documents live: "sound.wav" and "Timesound.wav" are
// written there and the cloud client's hand-off file is looked for there.
// Tests give a folder of their own.
class DocumentsFolder
{
public:
    virtual ~DocumentsFolder() = default;
    virtual QString path() const = 0;
};
