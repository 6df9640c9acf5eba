#include "platform/FileChooser.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The suffixes of the patterns "*.suffix" of a filter text such as
// "*.txt", "txt data(*.txt)" or "*.doc;;*.docx", in order.
QStringList patternSuffixes(const QString &filters)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    QStringList suffixes;
    for (auto match = pattern.globalMatch(filters); match.hasNext();)
        suffixes << match.next().captured(1);
    return suffixes;
}

} // namespace

QString FileChooser::withFilterSuffix(const QString &file, const QString &chosenFilter, const QString &filters)
{
    const QString chosen = chosenFilter.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0) : chosenFilter;
    const QStringList added = patternSuffixes(chosen);
    if (file.isEmpty() || added.isEmpty())
        return file;
    const QString typed = QFileInfo(file).suffix();
    if (!typed.isEmpty() && patternSuffixes(filters).contains(typed, Qt::CaseInsensitive))
        return file;
    // "name." means the name without a suffix, not one ending in a dot.
    return (file.endsWith(QLatin1Char('.')) ? file : file + QLatin1Char('.')) + added.first();
}

QString FileChooser::saveFileName(const QString &caption, const QString &filters)
{
    const SaveChoice choice = chooseSaveFile(caption, filters);
    const QString file = withFilterSuffix(choice.file, choice.filter, filters);
    if (file != choice.file && QFileInfo::exists(file) && !confirmReplace(caption, file))
        return QString();
    return file;
}
