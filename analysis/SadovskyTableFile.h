#pragma once
// Text files of the shock forecast's sample and forecast tables: a header
// line "Q(kg)\tR(m)\t V(cm/s)", then one line per row with Q, R and V
// separated by TABs. Every line ends with CR LF on every platform; reading
// accepts LF as well.

#include "SadovskyFormula.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class SadovskyTableFile
{
public:
    struct ReadResult
    {
        enum Status {
            Ok,
            Unreadable, // the file cannot be opened
            TooShort, // fewer than two lines
            WrongHeader, // the first line is not a table header
            InvalidRow // a row holds a value that is not a positive number
        };
        Status status = Unreadable;
        int invalidLine = 0; // line number in the file, from 1
        QVector<SadovskySample> rows;
    };

    static QByteArray format(const QVector<SadovskySample> &rows);
    static ReadResult parse(const QByteArray &content);

    // Write the rows to the file at path, replacing its contents. False when
    // the file cannot be written completely, with the reason when asked; an
    // earlier file of that name then stays as it was.
    static bool save(const QString &path, const QVector<SadovskySample> &rows, QString *reason = nullptr);
    static ReadResult load(const QString &path);

    static const char *const HeaderLine;
};
