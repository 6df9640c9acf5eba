#pragma once
// What the sound level dialog needs of the platform to play a channel: the
// shared player seam and the folder the playback file goes to. The program
// uses MediaSoundOutput; tests use a stand-in that plays nothing.

#include "SoundPlayer.h"

#include <QString>

class SoundOutput : public SoundPlayer
{
public:
    // The user's documents folder.
    virtual QString folder() const = 0;
};
