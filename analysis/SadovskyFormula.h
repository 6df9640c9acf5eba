#pragma once
// The Sadovsky formula V = K * (Q^(1/3) / R)^alpha of blasting vibration:
// Q the charge in kg, R the distance in m, V the peak particle velocity in
// cm/s. The site constants alpha and K are fitted to earlier measurements by
// least squares on the logarithms.

#include <QVector>

struct SadovskySample
{
    double charge = 0.0; // Q, kg
    double distance = 0.0; // R, m
    double velocity = 0.0; // V, cm/s
};

// A fit needs more samples than this.
constexpr int SadovskyMinimumSamples = 4;
// A sweep lists this many points from its start to its end.
constexpr int SadovskySweepPoints = 51;

struct SadovskyFit
{
    enum Status {
        Ok,
        TooFewSamples, // three samples or fewer
        InvalidSample, // a charge, distance or velocity not a positive number
        Duplicate, // every sample has the same scaled distance
        NotFinite // the data give no finite alpha or K
    };
    Status status = TooFewSamples;
    int invalidRow = -1; // row index (from 0) of the first invalid sample
    double alpha = 0.0;
    double k = 0.0;
};

// True when charge, distance and velocity are finite and above zero.
bool isValidSadovskySample(const SadovskySample &sample);

SadovskyFit fitSadovsky(const QVector<SadovskySample> &samples);

// The forecast velocity of one charge and distance.
double sadovskyVelocity(double k, double alpha, double charge, double distance);

enum class SweepQuantity { Charge, Distance };

// The forecast over 51 equally spaced values of the charge (distance fixed)
// or of the distance (charge fixed) from start to end; a start above the end
// runs downwards.
QVector<SadovskySample> sadovskySweep(
    double k, double alpha, double charge, double distance, double start, double end, SweepQuantity varying);
