/*
 * Each conversion takes the stored sensitivity either as it is or as its reciprocal, chosen by the
 * sensor's direction, after checking that the dimension exists.
 */
#include "SensorFigures.h"

#include "SensorRecord.h"

namespace {
// Zero maps to 0 instead of an infinity, so an unset figure stays 0 in both directions.
double reciprocal(double value)
{
    return value != 0.0 ? 1.0 / value : 0.0;
}
} // namespace

double SensorFigures::voltsPerUnit(const SensorRecord &sensor, int dimension)
{
    if (dimension < 0 || dimension >= sensor.sensitivities.size())
        return 0.0;
    const double stored = sensor.sensitivities.at(dimension);
    // Example: a stored 0.001 under direction 1 (units per volt) gives 1000 volts per unit.
    return sensor.direction == 0 ? stored : reciprocal(stored);
}

double SensorFigures::unitsPerVolt(const SensorRecord &sensor, int dimension)
{
    if (dimension < 0 || dimension >= sensor.sensitivities.size())
        return 0.0;
    const double stored = sensor.sensitivities.at(dimension);
    return sensor.direction == 0 ? reciprocal(stored) : stored;
}

QString SensorFigures::text(double figure)
{
    return QString::number(figure, 'f', 9);
}
