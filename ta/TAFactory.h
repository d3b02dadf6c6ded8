#pragma once
// Creates the calculator of an indicator id, as the chart object does for each overlay and sub chart.

#include <string>
#include <vector>

#include "ta/TAIndexArgument.h"
#include "ta/TASubBase.h"

class ITAOwner;

// An empty holder for an id without a calculator.
TACalculatorPtr CreateCalculator(const CTAIndexArgument& argument, ITAOwner* owner);
TACalculatorPtr CreateIndicator(int id, int symbolType, int p1, int p2, int p3, int p4, const std::string& text,
                                const std::vector<int>& lineFlags, ITAOwner* owner);
