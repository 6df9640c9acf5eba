#pragma once

#include "DownloadFailure.h"

#include <QFontMetrics>
#include <QList>
#include <QString>
#include <QStringList>

// The download window's closing sentence once every row has ended and some
// failed: which files failed, why, and what now, within kLines lines of a
// label however many files failed and however long their reasons are.
//
// Each kind of reason is named once, without one file's byte counts (the
// file's row keeps them), in the order the files came. The sentence names as
// many kinds as fit beside one name and counts the others, then as many
// names as fit and counts the others, as the user can read the rest in the
// rows. A name wider than the room beside the opening words is cut in its
// middle, since it has no blank to wrap at. A reason is cut to the room a
// line leaves beside the marks around it, as a line breaks neither after
// "(" or "（" nor before ")." ";" "）。" or "；": a reason without a blank
// shares its one line with them. The tooltip then lists each file with its
// reason. The first reason is cut shorter still, to its ellipsis if need
// be, when even one name and one reason would not fit in kLines lines of
// the label's width, as when the name before it clings to it too (in
// Chinese a line does not break between a name and "（").
class FailureSentence
{
public:
    static constexpr int kLines = 4;

    // `names[i]` failed for `failures[i]`; a name without a failure has no
    // known reason. `lineWidth` is the label's width in pixels, `metrics`
    // its font's. `someArrived`: some files are in the save folder.
    FailureSentence(bool isChinese, const QFontMetrics &metrics, int lineWidth, const QStringList &names,
        const QList<DownloadFailure> &failures, bool someArrived);

    QString text() const { return fitted; }
    // Every failed file whole with its reason, one a line, when the text
    // leaves anything out; empty when it says it all.
    QString toolTip() const { return everyFile; }

private:
    QString say(const QStringList &named, int otherNames, const QStringList &given, int otherReasons) const;
    QString sentence(int namesSaid, int reasonsSaid) const;
    bool fits(int namesSaid, int reasonsSaid) const;
    int nameRoom() const;
    int reasonRoom() const;
    void collectReasons(const QList<DownloadFailure> &failures);
    void fit();
    void listEveryFile(const QStringList &wholeNames, const QList<DownloadFailure> &failures);

    bool isChinese;
    QFontMetrics metrics;
    int lineWidth;
    bool someArrived;
    int heightOfLines; // of kLines lines
    QStringList shownNames;
    QStringList reasons; // each kind once, as shown
    bool everyReasonWhole = true; // each file's reason is said as its row says it
    int namesSaid = 0;
    QString fitted;
    QString everyFile;
};
