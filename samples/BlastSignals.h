#pragma once

#include <QVector>

// Shapes of a blast as field instruments see it.
namespace BlastSignals {

// A decaying vibration burst in cm/s: after the arrival time the ground
// rings at `frequency` with an exponential decay, plus a little noise.
QVector<double> vibrationBurst(
    int samples, double rate, double arrival, double peak, double frequency, double decay, unsigned seed);

// An air-blast pressure pulse in Pa (Friedlander shape: a sharp rise, a
// positive phase and a shallow suction), riding on a slow drift.
QVector<double> airBlast(
    int samples, double rate, double arrival, double peakPa, double positivePhase, double driftPa, unsigned seed);

} // namespace BlastSignals
