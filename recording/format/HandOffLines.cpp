#include "HandOffLines.h"

#include <QIODevice>
#include <QTextCodec>

namespace {
constexpr int kFolderLine = 2;
} // namespace

namespace HandOffLines {

QStringList read(QIODevice &file)
{
    // QString::fromUtf8 drops a byte order mark at the start of what it
    // decodes: a line decoded that way would turn "\uFEFFa.rvd" into
    // "a.rvd", another file. The codec keeps it when told to.
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QStringList lines;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        lines.append(utf8->toUnicode(bytes.constData(), bytes.size(), &state).trimmed());
    }
    return lines;
}

QString folder(const QStringList &lines)
{
    return lines.value(kFolderLine);
}

QStringList fileNames(const QStringList &lines)
{
    QStringList names;
    for (int n = kFolderLine + 1; n < lines.size() && !lines.at(n).isEmpty(); ++n)
        names.append(lines.at(n));
    return names;
}

} // namespace HandOffLines
