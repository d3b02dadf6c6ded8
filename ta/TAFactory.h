#pragma once
// Creates the calculator of an indicator id, as the chart object does for each overlay and sub chart.

#include <string>
#include <vector>

#include "ta/TAIndexArgument.h"
#include "ta/TASubBase.h"

class ITAOwner;

// An empty holder for an id without a calculator.
TACalculatorPtr CreateCalculator(const CTAIndexArgument& argument, ITAOwner* owner);
// The server data series an indicator needs (0: the K bars only) and the record kind of that series (0 for bars;
// 2 to 5 for records of one to four values), both from the catalog.
int GetTADataType(int id);
int GetTADataKind(int id);
TACalculatorPtr CreateIndicator(int id, int symbolType, int p1, int p2, int p3, int p4, const std::string& text,
                                const std::vector<int>& lineFlags, ITAOwner* owner);
