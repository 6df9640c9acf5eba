#pragma once

#include <QString>

#include <functional>

// Plays a sound file through the speakers: the seam through which the main
// window and the sound level dialog play their WAV files. The programs use
// MediaSoundPlayer; tests record what would have been played.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual bool isPlaying() const = 0;
    // Lets go of the current file so that it can be rewritten.
    virtual void release() = 0;
    // Starts playing the file from its start at full volume; false, with the
    // reason in error, when playback cannot start.
    virtual bool play(const QString &path, QString *error = nullptr) = 0;
    // Receives, with the player's reason, a failure met after play()
    // returned true (a file it cannot decode, an output that went away).
    virtual void setErrorHandler(std::function<void(const QString &)> handler) = 0;
};
