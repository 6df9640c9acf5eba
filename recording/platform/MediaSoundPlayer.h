#pragma once

#include "platform/SoundOutput.h"

#include <memory>

class QMediaPlayer;

// Playback through Qt Multimedia's media player. A failure that the player
// reports later (a file it cannot decode, an audio device that vanished)
// goes to the error handler.
class MediaSoundPlayer : public SoundPlayer
{
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    bool isPlaying() const override;
    void release() override;
    bool play(const QString &path, TranslatableText *error = nullptr) override;

    void setErrorHandler(std::function<void(const QString &)> handler) override;

    // Why nothing can be heard, or empty when a sound output exists. Without
    // one (no sound server running, no sound card) the media back end
    // accepts the file and plays it into nothing, saying no word.
    static TranslatableText outputProblem();

private:
    std::function<void(const QString &)> errorHandler;
    // Declared last, so destroyed first: that ends any playback still
    // running, and no late error reaches a handler already gone.
    std::unique_ptr<QMediaPlayer> player;
};
