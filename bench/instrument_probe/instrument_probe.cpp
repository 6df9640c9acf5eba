// instrument_probe: lists the USB-drive instruments on this PC (no vendor
// command is sent for the listing) and reads or sets an instrument's clock.
//
//   instrument_probe                        list the instruments
//   instrument_probe --read-clock NODE      read the clock of /dev/sgN
//   instrument_probe --set-clock NODE [--time yyyy-MM-ddTHH:mm:ss]
//                                           set it (default: this PC's time)
//   --simulated    use a simulated bus with one instrument of each kind
//                  (sim/sg0 9188, sim/sg1 9190, sim/sg2 9191, sim/sg3 9192)
//   --sys DIR --dev DIR   list from another sysfs and /dev (a copied tree)

#include "UsbInstrumentIds.h"
#include "VendorCommands.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedScsiBus.h"
#include "transport/SysfsUsbDriveListing.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>

namespace {

QTextStream &out()
{
    // One stream on stdout, shared by every function here, so their lines come out in the order
    // they were written.
    static QTextStream stream(stdout);
    return stream;
}

QString kindOf(const QString &parentId)
{
    // Maps each instrument product id to the name printed for it. The first entry that matches
    // wins, and no match gives an empty string.
    const struct
    {
        QLatin1String product;
        const char *kind;
    } kinds[] = {
        { UsbInstrumentId::kVastrel, "VastrelDevice" },
        { UsbInstrumentId::kVastrelUnit, "Vastrel16ch unit (or Vastrel4ch)" },
        { UsbInstrumentId::kMcLowSpeed, "McLowSpeed" },
        { UsbInstrumentId::kBlastNewTenvor, "BlastNewTenvor" },
    };
    for (const auto &k : kinds)
        if (matchesInstrumentId(parentId, k.product))
            return QString::fromLatin1(k.kind);
    // An empty result means "not an instrument"; listInstruments relies on that both for its count
    // and for the label it prints.
    return QString();
}

int listInstruments(UsbDriveListing &listing)
{
    // Every USB drive is printed, but only those whose parent id matches a known kind add to the
    // count.
    const QVector<UsbDriveEntry> drives = listing.listUsbDrives();
    int instruments = 0;
    for (const UsbDriveEntry &drive : drives) {
        const QString kind = kindOf(drive.parentId);
        if (!kind.isEmpty())
            ++instruments;
        out() << drive.devicePath << "  " << drive.parentId << "  "
              << (kind.isEmpty() ? QStringLiteral("(not an instrument)") : kind) << '\n';
    }
    // Nodes the listing reports as skipped are printed after the drives. The access hint appears
    // only when at least one node was skipped.
    for (const QString &skipped : listing.skippedNodes())
        out() << "skipped: " << skipped << '\n';
    if (!listing.skippedNodes().isEmpty())
        out() << "(give your user read-write access to the sg nodes: see tools/udev/ in the README)\n";
    out() << instruments << " instrument(s) found\n";
    // Returns 0 even when no instrument is found; the count is only printed.
    return 0;
}

int readClock(const QString &node)
{
    TDeviceClock clock;
    // Any nonzero return from readClock counts as failure and gives exit code 1, with no clock
    // printed.
    if (VendorCommands(node).readClock(&clock) != 0) {
        out() << node << ": the clock could not be read\n";
        return 1;
    }
    out() << node << ": " << VendorCommands::dateTimeFromClock(clock).toString(Qt::ISODate) << " (day of week "
          << int(clock.dayOfWeek) << ")\n";
    return 0;
}

int setClock(const QString &node, const QString &timeText)
{
    // An empty --time takes this PC's current local time. Otherwise the text must parse as ISO
    // 8601, or the result is invalid and the tool exits with 2 before anything is sent.
    const QDateTime time
        = timeText.isEmpty() ? QDateTime::currentDateTime() : QDateTime::fromString(timeText, Qt::ISODate);
    if (!time.isValid()) {
        out() << "not a date and time: " << timeText << '\n';
        return 2;
    }
    if (VendorCommands(node).setClock(VendorCommands::clockFromDateTime(time)) != 0) {
        out() << node << ": the clock could not be set\n";
        return 1;
    }
    out() << node << ": clock set to " << time.toString(Qt::ISODate) << '\n';
    // The clock is read back after setting it, so the output shows what the instrument now holds.
    // That read also decides the exit code.
    return readClock(node);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lists the USB-drive instruments; reads or sets a clock."));
    parser.addHelpOption();
    const QCommandLineOption simulated(QStringLiteral("simulated"), QStringLiteral("Use simulated instruments."));
    const QCommandLineOption sysRoot(
        QStringLiteral("sys"), QStringLiteral("sysfs root."), QStringLiteral("dir"), QStringLiteral("/sys"));
    const QCommandLineOption devRoot(
        QStringLiteral("dev"), QStringLiteral("device folder."), QStringLiteral("dir"), QStringLiteral("/dev"));
    const QCommandLineOption readOption(
        QStringLiteral("read-clock"), QStringLiteral("Read the clock of a node."), QStringLiteral("node"));
    const QCommandLineOption setOption(
        QStringLiteral("set-clock"), QStringLiteral("Set the clock of a node."), QStringLiteral("node"));
    const QCommandLineOption timeOption(
        QStringLiteral("time"), QStringLiteral("Time to set (ISO 8601)."), QStringLiteral("time"));
    parser.addOptions({ simulated, sysRoot, devRoot, readOption, setOption, timeOption });
    parser.process(app);

    SimulatedScsiBus bus;
    std::unique_ptr<SysfsUsbDriveListing> sysfs;
    // --simulated overrides --sys and --dev. With none of the three, nothing is installed and the
    // platform's own listing is used.
    if (parser.isSet(simulated)) {
        bus.attach(QStringLiteral("sim/sg0"), QStringLiteral("9188"));
        bus.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190"));
        bus.attach(QStringLiteral("sim/sg2"), QStringLiteral("9191"));
        bus.attach(QStringLiteral("sim/sg3"), QStringLiteral("9192"));
        InstrumentPlatform::install(&bus);
    } else if (parser.isSet(sysRoot) || parser.isSet(devRoot)) {
        // Both values are passed even if only one option was given; the other falls back to its
        // default, /sys or /dev.
        sysfs = std::make_unique<SysfsUsbDriveListing>(parser.value(sysRoot), parser.value(devRoot));
        InstrumentPlatform::install(nullptr, sysfs.get());
    }

    int result = 0;
    // --set-clock takes precedence over --read-clock, and --time is used only with --set-clock.
    if (parser.isSet(setOption))
        result = setClock(parser.value(setOption), parser.value(timeOption));
    else if (parser.isSet(readOption))
        result = readClock(parser.value(readOption));
    else
        result = listInstruments(InstrumentPlatform::driveListing());
    // Clears both installed pointers so the platform holds nothing that points at the locals about
    // to be destroyed.
    InstrumentPlatform::install(nullptr, nullptr);
    return result;
}
