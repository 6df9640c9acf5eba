#pragma once

#include <QString>
#include <QStringList>

// Both programs carry the Chinese and the English texts and choose by their
// build's language flag.
namespace TarvexTexts {

QString connecting(bool isChinese);
QString communicationError(bool isChinese);
QString wrongLogin(bool isChinese);

QString warningTitle(bool isChinese);
QString selectSavePath(bool isChinese);
QString allProjects(bool isChinese);
// Column headers of the remote list, with the unit of the two maximum columns.
QStringList tableHeaders(bool isChinese, const QString &unit);

// A row that failed, and why.
QString downloadFailedBecause(bool isChinese, const QString &reason);
// The save folder takes no file; `reason` is the system's.
QString saveFolderNotWritable(bool isChinese, const QString &folder, const QString &reason);
// The save folder's name holds a line break, which the hand-off file cannot
// carry to Brantel.
QString saveFolderNotHandedOn(bool isChinese, const QString &folder);
// Once every row has ended with some failed: which failed (`names`, and
// `others` more not named), why (`reasons`, and `otherReasons` more not
// named), and what now.
QString someDownloadsFailed(bool isChinese, const QStringList &names, int others = 0,
    const QStringList &reasons = QStringList(), int otherReasons = 0);
// The same when not one of the files is in the save folder: there is nothing
// to go on with.
QString noFileDownloaded(bool isChinese, const QStringList &names, int others = 0,
    const QStringList &reasons = QStringList(), int otherReasons = 0);
// One failed file and why, a line of the list of every failed file.
QString failedFileAndReason(bool isChinese, const QString &name, const QString &reason);
// Downloads queued behind the running ones.
QString downloadsWaiting(bool isChinese, int count);
// Rows of the service's list left out because their names cannot be saved safely.
QString rowsLeftOut(bool isChinese, int count);
QString goOnWithDownloaded(bool isChinese);
// The hand-off file could not be written; `reason` is the system's.
QString handOffNotWritten(bool isChinese, const QString &path, const QString &reason);

} // namespace TarvexTexts
