#pragma once
// The processor use of the whole machine over a short sample, for the clock update's "CPU Used" log line.

#include <string>

// The share of busy time of all processors over sampleMs milliseconds, 0 to 100; FALSE when it cannot be read.
bool MeasureCpuUse(int& percent, unsigned sampleMs = 100);
// "CPU Used:<n>%", or "CPU Used: Exception." when the measurement fails.
std::string CpuUseLine(unsigned sampleMs = 100);
