#pragma once

#include <QString>

#include "TranslatableText.h"

#include <functional>
#include <memory>

// One user's playback through the speakers: the main window's "sound.wav",
// a sound level dialog's "Timesound.wav". Destroying a player ends what it
// still plays.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual bool isPlaying() const = 0;
    // Lets go of the current file so that it can be rewritten.
    virtual void release() = 0;
    // Starts playing the file from its start at full volume; false, with the
    // reason in error, when playback cannot start. A reason of our own keeps
    // its source text, so that a window can say it again in another language.
    virtual bool play(const QString &path, TranslatableText *error = nullptr) = 0;
    // Receives, with the player's reason, a failure met after play()
    // returned true (a file it cannot decode, an output that went away). That
    // reason is the multimedia back end's own text, in its own words.
    virtual void setErrorHandler(std::function<void(const QString &)> handler) = 0;
};

// The speakers: each user opens a player of its own, so that the window and
// a dialog play and stop independently. The programs play through Qt
// Multimedia; tests record what would have been played.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<SoundPlayer> openPlayer() = 0;
};
