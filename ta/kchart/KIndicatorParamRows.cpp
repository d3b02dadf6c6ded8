#include "ta/kchart/KIndicatorParamRows.h"

#include <algorithm>
#include <iterator>

#include "ta/kchart/KChartConstants.h"

namespace {

using namespace kchart;

struct KParamRowsOf {
  int id;
  int count;
  KSubParamRow rows[4];
};

// The indicators with parameters: each row's label, range, default and decimals.
const KParamRowsOf kParamRows[] = {
    {1001, 2, {{kLabelFirst, 1, 360, 6, 0}, {kLabelSecond, 1, 360, 12, 0}}},
    {1002, 3, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}, {kLabelDSmooth, 2, 720, 3, 0}}},
    {1003, 2, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}}},
    {1004, 3, {{kLabelFast, 1, 360, 12, 0}, {kLabelSlow, 1, 360, 26, 0}, {kLabelSignal, 1, 360, 9, 0}}},
    {1005, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {1006, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {1007, 3, {{kLabelFirst, 2, 180, 5, 0}, {kLabelSecond, 2, 180, 10, 0}, {kLabelThird, 2, 180, 20, 0}}},
    {1008, 2, {{kLabelFirst, 2, 45, 3, 0}, {kLabelSecond, 1, 90, 6, 0}}},
    {1009, 2, {{kLabelFirst, 2, 45, 5, 0}, {kLabelSecond, 1, 90, 10, 0}}},
    {1010, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {1011, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {1012, 3, {{kLabelFirst, 1, 90, 14, 0}, {kLabelSecond, 1, 90, 28, 0}, {kLabelThird, 1, 90, 42, 0}}},
    {1013, 1, {{kLabelPeriod, 2, 90, 14, 0}}},
    {1014, 1, {{kLabelPeriod, 2, 90, 14, 0}}},
    {1015, 2, {{kLabelFirst, 2, 90, 12, 0}, {kLabelSecond, 2, 90, 24, 0}}},
    {1016, 3, {{kLabelFirst, 2, 90, 14, 0}, {kLabelSecond, 2, 90, 28, 0}, {kLabelThird, 2, 90, 42, 0}}},
    {1020, 1, {{kLabelPeriod, 1, 10, 3, 0}}},
    {1021, 1, {{kLabelPeriod, 1, 360, 14, 0}}},
    {1022, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {1023, 2, {{kLabelFirst, 1, 360, 9, 0}, {kLabelSecond, 1, 360, 25, 0}}},
    {1024, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {1025, 2, {{kLabelPeriod, 1, 360, 12, 0}, {kLabelSmooth, 1, 360, 12, 0}}},
    {1026, 2, {{kLabelPeriod, 1, 360, 9, 0}, {kLabelSecond, 1, 360, 15, 0}}},
    {1027, 1, {{kLabelPeriod, 1, 360, 42, 0}}},
    {1029, 2, {{kLabelFirst, 1, 360, 10, 0}, {kLabelSecond, 1, 360, 10, 0}}},
    {1030, 3, {{kLabelPeriod, 2, 720, 9, 0}, {kLabelKSmooth, 2, 720, 3, 0}, {kLabelDSmooth, 2, 720, 3, 0}}},
    {1031, 1, {{kLabelPeriod, 1, 1000, 3, 0}}},
    {1032, 1, {{kLabelPeriod, 1, 720, 9, 0}}},
    {1033, 4, {{kLabelPeriod, 1, 720, 20, 0}, {kLabelUpper, 1, 1000, 200, 2}, {kLabelLower, 1, 1000, 200, 2},
               {kLabelBandSmooth, 1, 720, 3, 0}}},
    {2001, 4, {{0, 0, 360, 5, 0}, {0, 0, 360, 10, 0}, {0, 0, 360, 20, 0}, {0, 0, 360, 60, 0}}},
    {2005, 1, {{kLabelPeriod, 2, 90, 26, 0}}},
    {2010, 1, {{kLabelPeriod, 1, 360, 14, 0}}},
    {2011, 1, {{kLabelPeriod, 1, 360, 6, 0}}},
    {2016, 1, {{kLabelPeriod, 1, 360, 12, 0}}},
    {2017, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {24, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {25, 1, {{kLabelPeriod, 1, 90, 10, 0}}},
    {105, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
    {107, 1, {{kLabelPeriod, 1, 360, 10, 0}}},
};

// The indicators whose rows the chart fills from the mode data rather than from a built-in argument record.
constexpr int kWithoutBuiltInDefault[] = {1002, 1004, 1030, 2001};
constexpr int kSecondFollowsFirst[] = {1004, 1009};

}  // namespace

const KSubParamRow* CKIndicatorParamRows::Find(int id, int* count) {
  for (const KParamRowsOf& spec : kParamRows) {
    if (spec.id != id) continue;
    if (count != nullptr) *count = spec.count;
    return spec.rows;
  }
  if (count != nullptr) *count = 0;
  return nullptr;
}

bool CKIndicatorParamRows::SecondFollowsFirst(int id) {
  return std::find(std::begin(kSecondFollowsFirst), std::end(kSecondFollowsFirst), id) != std::end(kSecondFollowsFirst);
}

bool CKIndicatorParamRows::HasBuiltInDefault(int id) {
  return Find(id, nullptr) != nullptr && std::find(std::begin(kWithoutBuiltInDefault), std::end(kWithoutBuiltInDefault),
                                                   id) == std::end(kWithoutBuiltInDefault);
}
