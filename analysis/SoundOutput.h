#pragma once
// What the sound level dialog needs of the platform to play a channel: a
// player and the folder the playback file goes to. The program uses
// MediaSoundOutput; tests use a stand-in that plays nothing.

#include <QString>

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    virtual bool isPlaying() const = 0;
    // Lets go of the file played before, so that it can be rewritten.
    virtual void release() = 0;
    // Plays the WAV file at path from its start at full volume.
    virtual void play(const QString &path) = 0;
    // The user's documents folder.
    virtual QString folder() const = 0;
};
