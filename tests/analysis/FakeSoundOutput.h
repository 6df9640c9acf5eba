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
    FakeSoundOutput(FakeSoundState *state, const QString &folder) : m_state(state), m_folder(folder) {}

    bool isPlaying() const override { return m_state->playing; }
    void release() override { ++m_state->releases; }
    bool play(const QString &path, QString * = nullptr) override
    {
        m_state->played << path;
        m_state->playing = true;
        return true;
    }
    QString folder() const override { return m_folder; }

private:
    FakeSoundState *m_state;
    QString m_folder;
};
