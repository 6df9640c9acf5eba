#include "HandOffLines.h"

#include <QIODevice>
#include <QTextCodec>

namespace HandOffLines {

QStringList read(QIODevice &file)
{
    static const char byteOrderMark[] = "\xEF\xBB\xBF";
    // QString::fromUtf8 drops a byte order mark at the start of what it
    // decodes: a line decoded that way would turn "\uFEFFa.rvd" into
    // "a.rvd", another file. The codec keeps it when told to.
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    QStringList lines;
    bool first = true;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        if (first && bytes.startsWith(byteOrderMark))
            bytes.remove(0, 3);
        first = false;
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        lines.append(utf8->toUnicode(bytes.constData(), bytes.size(), &state).trimmed());
    }
    return lines;
}

} // namespace HandOffLines
