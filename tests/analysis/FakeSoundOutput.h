#pragma once
// A sound output whose players play nothing: they record what they were
// asked and report the playing state the test sets.

#include "platform/SoundOutput.h"

#include <QStringList>

#include <functional>

struct FakeSoundState
{
    bool playing = false;
    int releases = 0;
    QStringList played;
    // Set to make the next plays fail with this reason.
    QString failure;
    // What the dialog listens with; a test calls it as the player would.
    std::function<void(const QString &)> errorHandler;
};

class FakeSoundPlayer : public SoundPlayer
{
public:
    explicit FakeSoundPlayer(FakeSoundState *state)
        : sharedState(state)
    {
    }

    bool isPlaying() const override { return sharedState->playing; }
    void release() override { ++sharedState->releases; }
    bool play(const QString &path, TranslatableText *error = nullptr) override
    {
        if (!sharedState->failure.isEmpty()) {
            if (error)
                *error = sharedState->failure;
            return false;
        }
        sharedState->played << path;
        sharedState->playing = true;
        return true;
    }
    void setErrorHandler(std::function<void(const QString &)> handler) override
    {
        sharedState->errorHandler = std::move(handler);
    }

private:
    FakeSoundState *sharedState;
};

class FakeSoundOutput : public SoundOutput
{
public:
    explicit FakeSoundOutput(FakeSoundState *state)
        : sharedState(state)
    {
    }
    std::unique_ptr<SoundPlayer> openPlayer() override { return std::make_unique<FakeSoundPlayer>(sharedState); }

private:
    FakeSoundState *sharedState;
};
