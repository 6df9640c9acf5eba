#pragma once
// A player that plays nothing: it records what it was asked and reports the
// playing state the test sets.

#include "SoundOutput.h"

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

class FakeSoundOutput : public SoundOutput
{
public:
    FakeSoundOutput(FakeSoundState *state, const QString &folder)
        : sharedState(state)
        , folderPath(folder)
    {
    }

    bool isPlaying() const override { return sharedState->playing; }
    void release() override { ++sharedState->releases; }
    bool play(const QString &path, QString *error = nullptr) override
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
    QString folder() const override { return folderPath; }
    void setErrorHandler(std::function<void(const QString &)> handler) override
    {
        sharedState->errorHandler = std::move(handler);
    }

private:
    FakeSoundState *sharedState;
    QString folderPath;
};
