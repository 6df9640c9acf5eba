/*
 * Checks a text-export target name by its suffix and finds the x range of the first series of the
 * first provider.
 */
#include "TextExportChoice.h"

#include "DataProviderAbstract.h"
#include "dataSeries.h"

#include <QStringList>

bool TextExportChoice::acceptsPath(const QString &path)
{
    // With no dot, split yields the whole name as its last piece, so a bare "txt" passes.
    return path.split(QLatin1Char('.')).last().toUpper() == QLatin1String("TXT");
}

bool TextExportChoice::allDataRange(const QVector<DataProviderAbstract *> *providers, double *start, double *end)
{
    if (!providers || providers->isEmpty() || !providers->first())
        return false;
    QVector<dataSeries *> *series = providers->first()->seriesList();
    if (!series || series->isEmpty() || !series->first())
        return false;
    const dataSeries *first = series->first();
    if (first->count() < 1 || !first->xValues()) {
        *start = 0.0;
        *end = 0.0;
        return true;
    }
    *start = first->xValues()[0];
    *end = first->xValues()[first->count() - 1];
    return true;
}
