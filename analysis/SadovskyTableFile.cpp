#include "SadovskyTableFile.h"

#include <WholeFile.h>

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cmath>

const char *const SadovskyTableFile::HeaderLine = "Q(kg)\tR(m)\t V(cm/s)\r\n";

namespace {
// CR LF is written explicitly and the file is opened in binary mode, so the
// line ends are the same whichever platform wrote the file.
const char *const LineEnd = "\r\n";

bool readPositiveNumber(const QString &field, double *value)
{
    bool ok = false;
    *value = field.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value) && *value > 0.0;
}

QStringList splitLines(const QByteArray &content)
{
    // Each line keeps its line end; toDouble below ignores the white space.
    QStringList lines;
    const QString text = QString::fromUtf8(content);
    int begin = 0;
    while (begin < text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), begin);
        end = end < 0 ? text.size() : end + 1;
        lines << text.mid(begin, end - begin);
        begin = end;
    }
    return lines;
}

bool isTableHeader(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    return fields.size() == 3 && fields.at(0) == QLatin1String("Q(kg)") && fields.at(1) == QLatin1String("R(m)");
}
} // namespace

QByteArray SadovskyTableFile::format(const QVector<SadovskySample> &rows)
{
    QByteArray content;
    QTextStream stream(&content, QIODevice::WriteOnly);
    // The stream's default real-number form: six significant digits, fixed or
    // scientific as the value needs, "." as decimal point.
    stream << HeaderLine;
    for (const SadovskySample &row : rows)
        stream << row.charge << '\t' << row.distance << '\t' << row.velocity << LineEnd;
    stream.flush();
    return content;
}

SadovskyTableFile::ReadResult SadovskyTableFile::parse(const QByteArray &content)
{
    ReadResult result;
    const QStringList lines = splitLines(content);
    if (lines.size() < 2) {
        result.status = ReadResult::TooShort;
        return result;
    }
    if (!isTableHeader(lines.first())) {
        result.status = ReadResult::WrongHeader;
        return result;
    }
    for (int index = 1; index < lines.size(); ++index) {
        const QStringList fields = lines.at(index).split(QLatin1Char('\t'));
        if (fields.size() != 3)
            continue; // empty lines and lines of another shape are not rows
        SadovskySample row;
        if (!readPositiveNumber(fields.at(0), &row.charge) || !readPositiveNumber(fields.at(1), &row.distance)
            || !readPositiveNumber(fields.at(2), &row.velocity)) {
            result.status = ReadResult::InvalidRow;
            result.invalidLine = index + 1;
            result.rows.clear();
            return result;
        }
        result.rows << row;
    }
    result.status = ReadResult::Ok;
    return result;
}

bool SadovskyTableFile::save(const QString &path, const QVector<SadovskySample> &rows, QString *reason)
{
    TranslatableText failure;
    if (WholeFile::save(path, format(rows), &failure))
        return true;
    if (reason)
        *reason = failure.text();
    return false;
}

SadovskyTableFile::ReadResult SadovskyTableFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult();
    return parse(file.readAll());
}
