#include "FailureSentence.h"

#include "OneLineName.h"
#include "TarvexTexts.h"

#include <climits>
#include <functional>

namespace {
// The largest count in [least, most] for which `fits` holds, `least` when
// none does; `fits` holds for every count below one for which it holds.
int largestFitting(int least, int most, const std::function<bool(int)> &fits)
{
    while (least < most) {
        const int middle = least + (most - least + 1) / 2;
        if (fits(middle))
            least = middle;
        else
            most = middle - 1;
    }
    return least;
}
} // namespace

FailureSentence::FailureSentence(bool isChinese, const QFontMetrics &metrics, int lineWidth, const QStringList &names,
    const QList<DownloadFailure> &failures, bool someArrived)
    : isChinese(isChinese)
    , metrics(metrics)
    , lineWidth(lineWidth)
    , someArrived(someArrived)
{
    // Lines measured as the sentence is, rounding included: kLines times
    // the line spacing can fall a pixel short of kLines lines.
    const QString lines = QStringLiteral("x\n").repeated(kLines - 1) + QStringLiteral("x");
    heightOfLines = metrics.boundingRect(QRect(0, 0, lineWidth, INT_MAX), Qt::TextWordWrap, lines).height();
    // Each name as its row shows it, so that none turns the sentence round.
    QStringList wholeNames;
    const int room = nameRoom();
    for (const QString &name : names) {
        wholeNames.append(oneLineName(name));
        shownNames.append(metrics.elidedText(wholeNames.last(), Qt::ElideMiddle, room));
    }
    collectReasons(failures);
    fit();
    if (shownNames != wholeNames || namesSaid < shownNames.size() || !everyReasonWhole)
        listEveryFile(wholeNames, failures);
}

QString FailureSentence::say(const QStringList &named, int otherNames, const QStringList &given, int otherReasons) const
{
    return someArrived ? TarvexTexts::someDownloadsFailed(isChinese, named, otherNames, given, otherReasons)
                       : TarvexTexts::noFileDownloaded(isChinese, named, otherNames, given, otherReasons);
}

QString FailureSentence::sentence(int namesSaidNow, int reasonsSaid) const
{
    return say(shownNames.mid(0, namesSaidNow), shownNames.size() - namesSaidNow, reasons.mid(0, reasonsSaid),
        reasons.size() - reasonsSaid);
}

bool FailureSentence::fits(int namesSaidNow, int reasonsSaid) const
{
    const QRect room(0, 0, lineWidth, INT_MAX);
    return metrics.boundingRect(room, Qt::TextWordWrap, sentence(namesSaidNow, reasonsSaid)).height() <= heightOfLines;
}

// A name may have to share its line with the sentence's opening words (and
// the separator behind it).
int FailureSentence::nameRoom() const
{
    const QString marker(QChar(0x1));
    const QString withMarker = say({ marker }, 0, QStringList(), 0);
    const QString opening = withMarker.left(withMarker.indexOf(marker)) + QStringLiteral(", ");
    return qMax(metrics.averageCharWidth() * 8, lineWidth - metrics.horizontalAdvance(opening));
}

void FailureSentence::collectReasons(const QList<DownloadFailure> &failures)
{
    for (const DownloadFailure &failure : failures) {
        const QString kind = failure.kindOfReason(isChinese);
        if (failure.reason(isChinese) != kind)
            everyReasonWhole = false; // a file's own numbers are left out
        const QString shown = metrics.elidedText(kind, Qt::ElideRight, lineWidth);
        if (shown.isEmpty() || reasons.contains(shown))
            continue;
        if (shown != kind)
            everyReasonWhole = false;
        reasons.append(shown);
    }
}

void FailureSentence::fit()
{
    const int names = shownNames.size();
    const int leastNames = qMin(1, names);
    const int leastReasons = qMin(1, reasons.size());
    const int reasonsSaid = largestFitting(
        leastReasons, reasons.size(), [this, leastNames](int count) { return fits(leastNames, count); });
    if (reasonsSaid > 0 && !fits(leastNames, reasonsSaid)) {
        // One reason of a line is too much beside a name: it gets less room.
        const QString longest = reasons.first();
        const int shortest = metrics.averageCharWidth() * 8;
        const auto cutTo
            = [this, longest](int width) { reasons.first() = metrics.elidedText(longest, Qt::ElideRight, width); };
        const int width = largestFitting(shortest, lineWidth, [&](int candidate) {
            cutTo(candidate);
            return fits(leastNames, reasonsSaid);
        });
        cutTo(width);
        everyReasonWhole = false;
    }
    namesSaid = largestFitting(leastNames, names, [this, reasonsSaid](int count) { return fits(count, reasonsSaid); });
    fitted = sentence(namesSaid, reasonsSaid);
    if (reasonsSaid < reasons.size())
        everyReasonWhole = false;
}

void FailureSentence::listEveryFile(const QStringList &wholeNames, const QList<DownloadFailure> &failures)
{
    QStringList lines;
    for (int i = 0; i < wholeNames.size(); ++i) {
        const QString reason = i < failures.size() ? failures.at(i).reason(isChinese) : QString();
        lines.append(reason.isEmpty() ? wholeNames.at(i)
                                      : TarvexTexts::failedFileAndReason(isChinese, wholeNames.at(i), reason));
    }
    everyFile = lines.join(QLatin1Char('\n'));
}
