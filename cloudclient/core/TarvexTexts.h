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

QString downloadFailed(bool isChinese);
// Once every row has ended with some failed: which failed, and what now.
QString someDownloadsFailed(bool isChinese, const QStringList &names);
QString goOnWithDownloaded(bool isChinese);
QString handOffNotWritten(bool isChinese, const QString &path);

} // namespace TarvexTexts
