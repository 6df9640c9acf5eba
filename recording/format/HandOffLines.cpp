#include "HandOffLines.h"

#include <QIODevice>
#include <QTextCodec>

namespace {
constexpr int kUserNameLine = 0;
constexpr int kFolderLine = 2;

// "\r\n" or "\n"; a carriage return of the line's own stays.
QByteArray withoutLineEnd(QByteArray bytes)
{
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    return bytes;
}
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
        const QByteArray bytes = withoutLineEnd(file.readLine());
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        lines.append(utf8->toUnicode(bytes.constData(), bytes.size(), &state));
    }
    return lines;
}

QString userName(const QStringList &lines)
{
    return lines.value(kUserNameLine).trimmed();
}

QString folder(const QStringList &lines)
{
    return lines.value(kFolderLine);
}

QStringList fileNames(const QStringList &lines)
{
    QStringList names;
    for (int n = kFolderLine + 1; n < lines.size(); ++n) {
        const QString name = lines.at(n).trimmed();
        if (name.isEmpty())
            break;
        names.append(name);
    }
    return names;
}

} // namespace HandOffLines
