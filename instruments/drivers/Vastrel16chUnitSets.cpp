/*
 * Turns the page of each found unit into a head and sorts the units into sets by model text. group
 * keeps one open set per model, with its unit count fixed by the first unit met. A later unit
 * joins only at an index inside that count that is not yet taken. Any unit that cannot join
 * becomes a single-unit source at once, which is why singles come out before every set.
 */
#include "drivers/Vastrel16chUnitSets.h"

#include "page/ConfigPage.h"

namespace {

// What a unit's page head says about the unit and its set.
struct UnitHead
{
    bool valid = false;
    QString model;
    int unitChannels = 0;
    int setChannels = 0;
    int units = 0;
    int index = 0;
};

UnitHead headOf(const QByteArray &bytes)
{
    UnitHead head;
    const ConfigPage page(bytes);
    // An empty or zero page, as left by a failed read, gives an invalid head, so the unit stands
    // alone.
    if (bytes.isEmpty() || !page.infoValid())
        return head;
    const TDeviceInfo info = page.info();
    head.valid = true;
    head.model
        = QString::fromLatin1(info.modelAndSerial, int(qstrnlen(info.modelAndSerial, sizeof info.modelAndSerial)));
    head.unitChannels = page.word(29);
    head.setChannels = page.word(31);
    head.units = page.word(33);
    head.index = page.word(35);
    return head;
}

Vastrel16chUnitSets::Source singleUnit(const QString &path)
{
    Vastrel16chUnitSets::Source source;
    source.paths = QStringList { path };
    source.count = 1;
    return source;
}

void takeUnit(Vastrel16ch::Vastrel16chFind *set, const UnitHead &head, const QString &path)
{
    set->present[head.index] = true;
    set->unitChannels[head.index] = head.unitChannels;
    set->model = head.model;
    set->paths[head.index] = path;
    // The model and the set channel count come from whichever unit joined last.
    set->setChannels = head.setChannels;
}

} // namespace

bool Vastrel16chUnitSets::findSetByModel(
    const QString &model, const QVector<Vastrel16ch::Vastrel16chFind> &sets, int *index)
{
    for (int i = 0; i < sets.size(); ++i) {
        if (sets.at(i).model == model) {
            if (index)
                *index = i;
            return true;
        }
    }
    return false;
}

QVector<Vastrel16chUnitSets::Source> Vastrel16chUnitSets::group(const QVector<Unit> &units)
{
    QVector<Source> sources;
    QVector<Vastrel16ch::Vastrel16chFind> sets;
    for (const Unit &unit : units) {
        const UnitHead head = headOf(unit.page);
        // A set has room for four units; a page announcing more describes no set we can hold.
        const bool fitsASet = head.valid && head.units <= Vastrel16ch::kMaxUnits && head.index < head.units;
        int found = -1;
        if (fitsASet && findSetByModel(head.model, sets, &found)) {
            Vastrel16ch::Vastrel16chFind &set = sets[found];
            // The index must also lie inside the set that was opened, or the
            // source made from it would never see this unit.
            if (head.index < set.unitCount && !set.present[head.index]) {
                takeUnit(&set, head, unit.path);
                continue;
            }
        } else if (fitsASet) {
            Vastrel16ch::Vastrel16chFind set;
            set.unitCount = head.units;
            takeUnit(&set, head, unit.path);
            sets.append(set);
            continue;
        }
        // Reached by an invalid head, an out-of-range index or an index already taken: two units
        // of model X with index 0 give a set holding the first and a single source for the second.
        sources.append(singleUnit(unit.path));
    }
    for (const Vastrel16ch::Vastrel16chFind &set : qAsConst(sets)) {
        Source source;
        for (const QString &path : set.paths)
            source.paths.append(path);
        // count is the set's announced unit count, even when fewer units joined; paths is copied
        // whole, taken slots or not.
        source.count = set.unitCount;
        sources.append(source);
    }
    return sources;
}
