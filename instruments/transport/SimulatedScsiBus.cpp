/*
 * Keeps simulated instruments on nodes looked up by device path, each node owning its instrument.
 * Every public call takes the one mutex, so commands from any thread are answered one at a time.
 * Each command is logged with its outcome. A detached node stays in the list but is neither
 * answered nor listed.
 */
#include "transport/SimulatedScsiBus.h"

#include <QMutexLocker>

SimulatedInstrument &SimulatedScsiBus::attach(
    const QString &devicePath, const QString &productId, const QString &serial)
{
    QMutexLocker lock(&mutex);
    // Without a serial the instance name counts the nodes, including the one being reattached:
    // with two nodes already present it is SIM0003.
    const QString instance
        = serial.isEmpty() ? QStringLiteral("SIM%1").arg(nodes.size() + 1, 4, 10, QLatin1Char('0')) : serial;
    // Reattaching a known path replaces its instrument with a fresh one, so its page, counters,
    // faults and handlers are reset. The node keeps its place in the listing order.
    if (Node *existing = findNode(devicePath)) {
        existing->instrument = std::make_unique<SimulatedInstrument>(productId, instance);
        existing->attached = true;
        return *existing->instrument;
    }
    nodes.push_back({ devicePath, std::make_unique<SimulatedInstrument>(productId, instance), true });
    return *nodes.back().instrument;
}

void SimulatedScsiBus::detach(const QString &devicePath)
{
    QMutexLocker lock(&mutex);
    // The node and its instrument are kept, so instrument() still finds it and a later attach
    // reuses the slot.
    if (Node *node = findNode(devicePath))
        node->attached = false;
}

SimulatedInstrument *SimulatedScsiBus::instrument(const QString &devicePath)
{
    QMutexLocker lock(&mutex);
    Node *node = findNode(devicePath);
    return node ? node->instrument.get() : nullptr;
}

QStringList SimulatedScsiBus::devicePaths() const
{
    QMutexLocker lock(&mutex);
    QStringList paths;
    for (const Node &node : nodes)
        if (node.attached)
            paths.append(node.devicePath);
    return paths;
}

SimulatedScsiBus::Node *SimulatedScsiBus::findNode(const QString &devicePath)
{
    for (Node &node : nodes)
        if (node.devicePath == devicePath)
            return &node;
    return nullptr;
}

ScsiResult SimulatedScsiBus::execute(const ScsiRequest &request)
{
    QMutexLocker lock(&mutex);
    // The command bytes and any data-out block are copied before the instrument answers; the
    // outcome is filled in afterwards.
    LoggedCommand entry { request.devicePath,
        QByteArray(reinterpret_cast<const char *>(request.cdb), sizeof request.cdb), request.direction,
        request.transferLength,
        request.direction == ScsiDirection::Out
            ? QByteArray(reinterpret_cast<const char *>(request.data), request.transferLength)
            : QByteArray(),
        ScsiOutcome::Done };
    Node *node = findNode(request.devicePath);
    ScsiResult result;
    // An unknown or unplugged path fails at the open without reaching any instrument.
    if (!node || !node->attached)
        result = { ScsiOutcome::OpenFailed, QStringLiteral("simulated: no instrument on %1").arg(request.devicePath) };
    else
        result = node->instrument->answer(request);
    // With a limit of 100 and 100 entries, the first 50 are removed, so 51 remain after the
    // append.
    entry.outcome = result.outcome;
    // Dropping half at a time keeps the cost of trimming low.
    if (logLimit > 0 && commandLog.size() >= logLimit)
        commandLog.remove(0, commandLog.size() - logLimit / 2);
    commandLog.append(entry);
    return result;
}

QVector<UsbDriveEntry> SimulatedScsiBus::listUsbDrives()
{
    QMutexLocker lock(&mutex);
    // Rebuilt on each listing, so it names only the nodes skipped by the latest one.
    skipped.clear();
    QVector<UsbDriveEntry> entries;
    for (Node &node : nodes) {
        if (!node.attached)
            continue;
        if (!node.instrument->canBeOpened()) {
            skipped.append(QStringLiteral("%1 (%2): cannot be opened for reading and writing")
                               .arg(node.devicePath, node.instrument->usbId()));
            continue;
        }
        entries.append({ node.devicePath, node.instrument->usbId() });
    }
    return entries;
}

QVector<SimulatedScsiBus::LoggedCommand> SimulatedScsiBus::log() const
{
    QMutexLocker lock(&mutex);
    return commandLog;
}

void SimulatedScsiBus::clearLog()
{
    QMutexLocker lock(&mutex);
    commandLog.clear();
}

void SimulatedScsiBus::setLogLimit(int commands)
{
    QMutexLocker lock(&mutex);
    // A negative limit becomes 0, which turns trimming off.
    logLimit = qMax(0, commands);
}
