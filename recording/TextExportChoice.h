#pragma once

#include <QString>
#include <QVector>

class DataProviderAbstract;

// The rules the text-export dialog applies before it exports: which target
// names it accepts and which x range "All Data" stands for.
class TextExportChoice
{
public:
    // True when the text after the last "." is "txt" in any case (a name
    // without a "." counts as a whole).
    static bool acceptsPath(const QString &path);

    // First and last x value of the first series of the first provider (0 to
    // 0 when that series holds no sample). False, leaving the range as it
    // was, when there is no provider list, no provider or no series.
    static bool allDataRange(const QVector<DataProviderAbstract *> *providers, double *start, double *end);
};
