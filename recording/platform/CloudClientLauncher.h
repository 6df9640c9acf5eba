#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Starts the cloud download client as a child process. The program runs the
// installed client found next to its own executable; tests install a
// launcher of their own (BrantelPlatform) to start a stand-in client.
class CloudClientLauncher
{
public:
    virtual ~CloudClientLauncher() = default;

    // The client's program for the language flag (1 Chinese, 0 English), or
    // an empty text when there is none to start.
    virtual QString program(quint8 language) const;

    // How long a start may take before it counts as failed: 500 ms for the
    // installed client. A client that starts later still runs, but the
    // window stays visible meanwhile.
    virtual int startWaitMs() const;

    // Starts the client with no arguments and waits briefly for the start;
    // true only when the start was confirmed in that time.
    bool start(QProcess &process, quint8 language) const;

    // Where the client is looked for: "tarvexdir" next to the executable,
    // then "tarvexdir" one folder up (the build tree keeps the program in a
    // folder of its own and the clients beside it).
    static QStringList candidatePaths(const QString &applicationDir, quint8 language);
    // The first candidate that is an executable file, or an empty text.
    static QString findClient(const QString &applicationDir, quint8 language);
};
