// Seeds for the four-channel targets, made by the simulated units and the
// drivers themselves:
// - fuzz_four_channel_drivers: whole inputs, a unit's page, the parameter
//   block the driver sends for the display run and that run's samples, so
//   the search starts past the sample offset;
// - fuzz_unit_sets: units that join into sets (2, 3 and 4 units, one set
//   with an unreadable unit, two models side by side) and a lone unit, some
//   with a unit's own body (battery values and channel records) after them.
// usage: four_channel_seed_writer <drivers folder> <unit sets folder>

#include "drivers/Vastrel4ch.h"
#include "page/ConfigPage.h"
#include "transport/InstrumentPlatform.h"
#include "transport/SimulatedFourChannelUnit.h"
#include "transport/SimulatedScsiBus.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

bool writeSeed(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The unit's page, the block the driver sends for the display run the
// target makes ("Continuous", the third work mode) and that run's samples.
QByteArray wholeInput(const SimulatedFourChannelUnit::Identity &identity)
{
    SimulatedScsiBus bus;
    SimulatedInstrument &unit = bus.attach(QStringLiteral("sim/sg1"), QStringLiteral("9190"));
    SimulatedFourChannelUnit::install(unit, identity);
    InstrumentPlatform::install(&bus);
    QByteArray input = unit.page();
    {
        Vastrel4ch driver(QStringLiteral("sim/sg1"), nullptr);
        driver.setCurrentWorkMode(driver.workModes()->at(2));
        input += driver.parameterBlock().leftJustified(512, '\0', true);
        if (driver.allocData(nullptr) == 0)
            for (int i = 0; i < driver.dataSize(); ++i)
                input += char(SimulatedFourChannelUnit::streamByte(identity.unitIndex, i));
    }
    InstrumentPlatform::install(nullptr, nullptr);
    return input;
}

bool writeDriverSeeds(const QString &folder)
{
    SimulatedFourChannelUnit::Identity four;
    SimulatedFourChannelUnit::Identity two;
    two.model = "Sim2ch";
    two.unitChannels = 2;
    two.channels = 2;
    two.sensitivities[1] = 0.028;
    return writeSeed(folder + QStringLiteral("/whole-four-channels"), wholeInput(four))
        && writeSeed(folder + QStringLiteral("/whole-two-channels"), wholeInput(two));
}

// One unit as the unit-set target reads it: the page head and a flag byte.
QByteArray unitBytes(const QByteArray &model, int units, int index, quint8 flags)
{
    SimulatedFourChannelUnit::Identity identity;
    identity.model = model;
    identity.units = units;
    identity.channels = 4 * units;
    identity.unitIndex = index;
    return SimulatedFourChannelUnit::page(identity).left(37) + char(flags);
}

QByteArray setSeed(const QVector<QByteArray> &units, const QByteArray &body = QByteArray())
{
    // Byte 0 chooses 1 + byte % 6 units.
    QByteArray seed(1, char(units.size() - 1));
    for (const QByteArray &unit : units)
        seed += unit;
    return seed + body;
}

// A unit's body after its marker, up to the end of the channel records: the
// battery values and four channels with sensors of different sensitivities.
QByteArray unitBody()
{
    SimulatedFourChannelUnit::Identity identity;
    const double sensitivities[] = { 0.028, 2.8, 1.0, 0.05 };
    std::copy(std::begin(sensitivities), std::end(sensitivities), identity.sensitivities);
    const int from = ConfigPage::kBodyOffset + 2;
    return SimulatedFourChannelUnit::page(identity).mid(from, ConfigPage::kReservedTailOffset - from);
}

bool writeUnitSetSeeds(const QString &folder)
{
    const quint8 body = 1, unreadable = 2, unitsPerVolt = 8;
    const QVector<QPair<const char *, QVector<QByteArray>>> seeds = {
        { "set-of-two", { unitBytes("Set-A", 2, 0, body), unitBytes("Set-A", 2, 1, body) } },
        { "set-of-three-one-unreadable",
            { unitBytes("Set-B", 3, 0, body), unitBytes("Set-B", 3, 1, body | unreadable),
                unitBytes("Set-B", 3, 2, body) } },
        { "set-of-four-reversed",
            { unitBytes("Set-C", 4, 3, body), unitBytes("Set-C", 4, 2, body), unitBytes("Set-C", 4, 1, body),
                unitBytes("Set-C", 4, 0, body) } },
        { "two-models-and-a-lone-unit",
            { unitBytes("Set-D", 2, 0, body), unitBytes("Set-E", 2, 1, body), unitBytes("Set-D", 2, 1, body),
                unitBytes("Set-E", 2, 0, body), unitBytes("Lone", 1, 0, body) } },
        { "same-index-twice", { unitBytes("Set-F", 2, 0, body), unitBytes("Set-F", 2, 0, body) } },
    };
    // With the units' own channel records, so the channel table written back
    // starts from pages as the units hold them.
    const QVector<QPair<const char *, QVector<QByteArray>>> withBodies = {
        { "set-of-two-with-bodies", { unitBytes("Set-G", 2, 0, body), unitBytes("Set-G", 2, 1, body) } },
        { "set-of-four-with-bodies-one-in-units-per-volt",
            { unitBytes("Set-H", 4, 0, body), unitBytes("Set-H", 4, 1, body | unitsPerVolt),
                unitBytes("Set-H", 4, 2, body), unitBytes("Set-H", 4, 3, body) } },
        { "set-of-three-with-bodies-one-unreadable",
            { unitBytes("Set-I", 3, 0, body), unitBytes("Set-I", 3, 1, body | unreadable),
                unitBytes("Set-I", 3, 2, body | unitsPerVolt) } },
    };
    bool ok = true;
    for (const auto &seed : seeds)
        ok = writeSeed(folder + QLatin1Char('/') + QLatin1String(seed.first), setSeed(seed.second)) && ok;
    for (const auto &seed : withBodies)
        ok = writeSeed(folder + QLatin1Char('/') + QLatin1String(seed.first), setSeed(seed.second, unitBody())) && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString drivers = QString::fromLocal8Bit(argv[1]);
    const QString unitSets = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(drivers) || !QDir().mkpath(unitSets))
        return 1;
    const bool ok = writeDriverSeeds(drivers);
    return writeUnitSetSeeds(unitSets) && ok ? 0 : 1;
}
