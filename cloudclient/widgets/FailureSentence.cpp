#include "FailureSentence.h"

#include "OneLineName.h"
#include "TarvexTexts.h"

#include <QTextBoundaryFinder>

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

// The characters around `text[at]` that a line cannot break between, less
// the blanks at the end, which a wrapped line leaves out of its width.
QString unbreakableRunAround(const QString &text, int at)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(at + 1);
    const int start = qMax(0, breaks.toPreviousBoundary());
    breaks.setPosition(at);
    const int end = breaks.toNextBoundary();
    QString run = text.mid(start, end < 0 ? -1 : end - start);
    while (!run.isEmpty() && run.back().isSpace())
        run.chop(1);
    return run;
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
    // A run that cannot break (a name, a reason with the marks clinging to
    // it) keeps the lines' height where it runs past the line's end.
    const QRect room(0, 0, lineWidth, INT_MAX);
    const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, sentence(namesSaidNow, reasonsSaid));
    return needed.width() <= lineWidth && needed.height() <= heightOfLines;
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

// A reason shares its line with the marks that cling to it: a line breaks
// neither after "(" or "（" nor before ")." "）。" ";" or "；", whatever the
// reason's own words. Measured in sentences of one reason and of several,
// so each reason has the room left beside the widest of them.
int FailureSentence::reasonRoom() const
{
    // Private use: a line breaks around it as around a letter.
    const QString marker(QChar(0xE000));
    int clinging = 0;
    for (const QStringList &given : { QStringList { marker }, QStringList { marker, marker, marker } }) {
        const QString text = say({ marker }, 0, given, 0);
        for (int at = text.indexOf(marker); at >= 0; at = text.indexOf(marker, at + 1)) {
            const QString marks = unbreakableRunAround(text, at).remove(marker);
            clinging = qMax(clinging, metrics.horizontalAdvance(marks));
        }
    }
    return qMax(metrics.averageCharWidth() * 8, lineWidth - clinging);
}

void FailureSentence::collectReasons(const QList<DownloadFailure> &failures)
{
    const int room = reasonRoom();
    for (const DownloadFailure &failure : failures) {
        const QString kind = failure.kindOfReason(isChinese);
        if (failure.reason(isChinese) != kind)
            everyReasonWhole = false; // a file's own numbers are left out
        const QString shown = metrics.elidedText(kind, Qt::ElideRight, room);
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
        // One reason of a line is too much beside a name: it gets less room,
        // down to its ellipsis where a name clings to it and takes the line.
        const QString longest = reasons.first();
        const int shortest = metrics.horizontalAdvance(QChar(0x2026));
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
