#pragma once
// The numbers of the comparison charts' scales: rounding a value to a step, the step a span is labelled in,
// evenly spaced ticks through a set of values, and the extremes of a set that may hold missing values.

#include <vector>

// Directions of RoundToStep.
constexpr int kRoundUp = 0;
constexpr int kRoundDown = 1;

// Rounds the value to the step (its magnitude; 0 leaves it). The integer part goes to a multiple of the step's
// integer part; a step with decimals rounds the decimals to a multiple of the step's decimal part as well (so
// 2.5 takes the integer part to a multiple of 2 and the decimals to a multiple of 0.5).
void RoundToStep(double* value, double step, int direction);
// The labelling step of a span: 2000 from 10000 on, then 1000, 500, 100, 10, 5 above 20, else 1.
double StepForSpan(double low, double high);
// `count` ticks from the smallest value rounded down to the unit up to the largest rounded up; a flat set is
// widened by 5% each way into three ticks; a range across zero gets a tick at exactly 0.
std::vector<double> MakeScaleTicks(const std::vector<double>& values, double unit, int count);

// One scan in order: a later value replaces the running result when either is missing or it is larger (smaller),
// so a missing value gives way to the one after it and a missing last value is the result. 0 for no values.
double MissingAwareMax(const std::vector<double>& values);
double MissingAwareMin(const std::vector<double>& values);
