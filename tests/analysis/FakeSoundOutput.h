#pragma once
// A player that plays nothing: it records what it was asked and reports the
// playing state the test sets.

#include "SoundOutput.h"

#include <QStringList>

struct FakeSoundState
{
    bool playing = false;
    int releases = 0;
    QStringList played;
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
    bool play(const QString &path, QString * = nullptr) override
    {
        sharedState->played << path;
        sharedState->playing = true;
        return true;
    }
    QString folder() const override { return folderPath; }

private:
    FakeSoundState *sharedState;
    QString folderPath;
};
