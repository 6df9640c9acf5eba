#pragma once

#include "transport/ScsiTransport.h"
#include "transport/SimulatedInstrument.h"
#include "transport/UsbDriveListing.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

// Simulated instruments on simulated nodes, behind both seams: it answers the
// commands sent to a node through its instrument and lists the instruments
// like the USB listing. It logs every command it receives. Commands may come
// from any thread; the bus answers one at a time.
class SimulatedScsiBus : public ScsiTransport, public UsbDriveListing
{
public:
    struct LoggedCommand
    {
        QString devicePath;
        QByteArray cdb; // the ten command bytes
        ScsiDirection direction;
        int transferLength;
        QByteArray dataOut; // the whole block of a data-out command
        ScsiOutcome outcome;
    };

    // Adds an instrument of a product id ("9188", "9190", "9191", "9192") on
    // a node. The bus owns it; the reference stays valid while the bus lives.
    SimulatedInstrument &attach(const QString &devicePath, const QString &productId, const QString &serial = QString());
    // Unplugs the instrument: further commands to its node fail at the open.
    void detach(const QString &devicePath);
    // Set an instrument up before a run starts: while a worker thread sends
    // commands, only the bus's own calls are serialised.
    SimulatedInstrument *instrument(const QString &devicePath);
    QStringList devicePaths() const;

    ScsiResult execute(const ScsiRequest &request) override;
    // The instruments still plugged in, in the order they were attached;
    // one whose node cannot be opened (a CannotOpen fault for any opcode) is skipped.
    QVector<UsbDriveEntry> listUsbDrives() override;

    QVector<LoggedCommand> log() const;
    void clearLog();
    // Keeps only the latest `commands` entries (0: all). A bus that serves a
    // long run keeps its memory flat this way; tests keep the whole log.
    void setLogLimit(int commands);

private:
    struct Node
    {
        QString devicePath;
        std::unique_ptr<SimulatedInstrument> instrument;
        bool attached = true;
    };
    Node *findNode(const QString &devicePath);

    mutable QMutex mutex;
    std::vector<Node> nodes;
    QVector<LoggedCommand> commandLog;
    int logLimit = 0;
};
