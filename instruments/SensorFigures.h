#pragma once

#include <QString>

struct SensorRecord;

// How the figures of a sensor record are read. A sensor stores its
// sensitivities as they were typed: volts per unit under direction 0, units
// per volt under direction 1 (any direction other than 0 counts as 1). Who
// needs volts per unit (an instrument's sensor block) converts here.
class SensorFigures
{
public:
    // Volts per unit of dimension i; 0 when the dimension is missing or its figure is 0.
    static double voltsPerUnit(const SensorRecord &sensor, int dimension);
    // Units per volt of dimension i; 0 when the dimension is missing or its figure is 0.
    static double unitsPerVolt(const SensorRecord &sensor, int dimension);
    // A figure as the tables and fields show it: fixed, 9 decimals.
    static QString text(double figure);
};
