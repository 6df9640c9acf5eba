#pragma once

#include <vector>

// Where the samples of a recording lie on its time axis. The wave view of a
// read recording, the analyses' curves, the text export and the instruments'
// axes all place sample j at start + j x step from here, so that a curve, its
// statistics and its exported times agree to the last bit.
namespace TimeAxis {

// Milliseconds between two samples at rateHz; 0 when the rate is not
// positive, so that a broken header gives a flat axis, not infinities.
double stepMs(double rateHz);

// The x value of sample index: start + index x step.
double at(double start, double step, int index);

// x[j] := at(start, step, j) for 0 <= j < count; nothing without x.
void fill(double *x, int count, double start, double step);

// The count values that fill writes (none for a count below 1).
std::vector<double> values(int count, double start, double step);

} // namespace TimeAxis
