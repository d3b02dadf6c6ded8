// The indicator defaults of the K-chart settings: MA periods and sub-chart parameters by frequency, the filling
// of a sub record from the argument table, and the table's building from a frequency's records.

#include <array>
#include <cstddef>

#include "controls/StockValueFormat.h"
#include "ta/TAConstants.h"
#include "ta/kchart/KChartModeData.h"

using namespace kchart;

namespace {

using Periods = std::array<int, kMACount>;
using Triple = std::array<int, 3>;
using Quad = std::array<int, 4>;

// MA periods by frequency code (index 0 unused).
constexpr std::array<Periods, 23> kMAPeriods = {{
    {},
    {5, 10, 20, 30, 60, 240, 300, 360},
    {8, 17, 34, 68, 135, 270, 90, 120},
    {13, 27, 54, 81, 108, 135, 108, 162},
    {13, 27, 54, 81, 108, 135, 108, 162},
    {9, 18, 36, 54, 72, 108, 90, 180},
    {9, 18, 27, 36, 54, 90, 45, 90},
    {4, 9, 13, 18, 27, 45, 22, 45},
    {5, 10, 20, 60, 120, 240, 300, 360},
    {4, 13, 26, 52, 104, 260, 104, 156},
    {3, 6, 12, 24, 60, 120, 36, 60},
    {5, 10, 20, 60, 120, 240, 300, 360},
    {4, 13, 26, 52, 104, 260, 104, 156},
    {3, 6, 12, 24, 60, 120, 36, 60},
    {3, 6, 12, 24, 60, 120, 36, 48},
    {3, 6, 12, 24, 60, 120, 36, 48},
    {3, 6, 12, 24, 60, 120, 36, 48},
    {9, 18, 32, 45, 63, 98, 67, 135},
    {5, 10, 20, 30, 40, 60, 90, 100},
    {2, 4, 6, 12, 15, 18, 20, 24},
    {2, 3, 6, 9, 10, 12, 15, 30},
    {2, 9, 15, 27, 25, 30, 45, 50},
    {3, 6, 15, 18, 20, 30, 33, 90},
}};

struct FreqDefaults {
  Triple kd;
  Triple macd;
  Quad volume;
};

// KD, MACD and volume parameters by frequency code (index 0 unused).
constexpr std::array<FreqDefaults, 23> kFreqDefaults = {{
    {},
    {{9, 3, 3}, {12, 26, 9}, {5, 10, 20, 60}},
    {{90, 3, 3}, {18, 32, 12}, {40, 80, 20, 60}},
    {{36, 3, 3}, {12, 26, 9}, {20, 60, 20, 60}},
    {{48, 3, 3}, {8, 20, 12}, {45, 80, 20, 60}},
    {{36, 3, 3}, {15, 19, 10}, {18, 72, 20, 60}},
    {{18, 3, 3}, {18, 32, 12}, {9, 36, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 23, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 10, 20, 60}},
    {{5, 3, 3}, {9, 18, 5}, {4, 6, 20, 60}},
    {{5, 3, 3}, {4, 9, 3}, {2, 5, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 10, 20, 60}},
    {{5, 3, 3}, {9, 18, 5}, {4, 6, 20, 60}},
    {{5, 3, 3}, {4, 9, 3}, {2, 5, 20, 60}},
    {{5, 3, 3}, {4, 9, 3}, {2, 5, 20, 60}},
    {{5, 3, 3}, {4, 9, 3}, {2, 5, 20, 60}},
    {{5, 3, 3}, {4, 9, 3}, {2, 5, 20, 60}},
    {{36, 3, 3}, {15, 19, 10}, {18, 72, 20, 60}},
    {{90, 3, 3}, {18, 32, 12}, {40, 80, 20, 60}},
    {{18, 3, 3}, {18, 32, 12}, {9, 36, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 23, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 23, 20, 60}},
    {{9, 3, 3}, {12, 26, 9}, {5, 23, 20, 60}},
}};
constexpr Triple kOtherKD = {9, 3, 3};
constexpr Triple kOtherMACD = {12, 26, 9};

bool HasFreqDefaults(int freq) { return freq >= 1 && static_cast<size_t>(freq) < kFreqDefaults.size(); }

// Built-in sub-chart parameters; kKeep leaves an entry as it is.
constexpr int kKeep = -99999;
struct SubDefaultRow {
  int id;
  Quad params;
};
constexpr SubDefaultRow kSubDefaults[] = {
    {24, {10, 2, 2, 2}},     {25, {10, 2, 2, 2}},     {37, {1, 2, 2, 2}},      {38, {0, 0, 2, 2}},
    {39, {0, 0, 2, 2}},      {40, {0, 0, 2, 2}},      {46, {0, 0, 2, 2}},      {48, {5, 20, 2, 2}},
    {1001, {6, 12, 2, 2}},   {1003, {9, kKeep, 2, 2}}, {1005, {26, 2, 2, 2}},  {1006, {26, 2, 2, 2}},
    {1007, {5, 10, 20, 2}},  {1008, {3, 6, 2, 2}},    {1009, {5, 10, 2, 2}},   {1010, {10, 2, 2, 2}},
    {1011, {10, 2, 2, 2}},   {1012, {14, 28, 42, 2}}, {1016, {14, 28, 42, 2}}, {1013, {14, 2, 2, 2}},
    {1014, {14, 2, 2, 2}},   {1015, {12, 24, 2, 2}},  {1020, {3, 2, 2, 2}},    {1021, {14, 2, 2, 2}},
    {1022, {10, 2, 2, 2}},   {1024, {10, 2, 2, 2}},   {1023, {9, 25, 2, 2}},   {1025, {12, 12, 2, 2}},
    {1026, {9, 2, 2, 2}},    {1027, {42, 2, 2, 2}},   {1029, {10, 10, 2, 2}},  {1030, {9, 3, 3, 1}},
    {1031, {3, 2, 2, 2}},    {1032, {9, 2, 2, 2}},    {1033, {20, 200, 200, 3}}, {2005, {26, 2, 2, 2}},
    {2010, {14, 2, 2, 2}},   {2011, {6, 12, 2, 2}},   {2016, {12, 2, 2, 2}},   {2017, {10, 2, 2, 2}},
};
constexpr Quad kOtherSubDefaults = {2, 2, 2, 2};

constexpr int kIdSymbolPriceDefaults = 37;
constexpr const char* kSymbolPriceText = "TSE.TW";
// The indicators whose text is the first entry of an information table, with the table.
constexpr std::pair<int, int> kInfoTableTexts[] = {{38, ta::kInfoTableFinIndex},
                                                   {39, ta::kInfoTableCommodities},
                                                   {40, ta::kInfoTableFutures},
                                                   {46, ta::kInfoTableRawMaterial}};

template <size_t N>
void SetParams(CKChartSubParam& sub, const std::array<int, N>& values) {
  for (size_t i = 0; i < N; ++i)
    if (values[i] != kKeep) sub.SetNParam(static_cast<int>(i), values[i]);
}

// The argument of overlay `id` with four parameters, an empty text and no line flags.
void StoreOverlay(CTAIndexArgumentTable& table, int id, int p1, int p2, int p3, int p4) {
  SetIndicatorParams(table, id, p1, p2, p3, p4, std::string(), 0, {0, 0, 0, 0});
}

void ArgumentFromSub(const CKChartSubParam& sub, CTAIndexArgument& out) {
  out.m_id = sub.GetID(1);
  out.m_params.clear();
  out.m_lineFlags.clear();
  for (int i = 0; i < static_cast<int>(kSubParamCount); ++i) {
    out.m_params.push_back(sub.GetNParam(i));
    out.m_lineFlags.push_back(sub.IsLineShown(i) ? 1 : 0);
  }
  out.m_text = sub.GetParam();
  out.m_labelShow = sub.GetLabelShowType();
}

}  // namespace

void CKChartModeData::SetMADefaults(int freq, CKChartMainParam& main) {
  if (freq < 1 || static_cast<size_t>(freq) >= kMAPeriods.size()) return;
  for (size_t i = 0; i < kMACount; ++i) main.SetMAParam(static_cast<int>(i), kMAPeriods[static_cast<size_t>(freq)][i]);
}

void CKChartModeData::SetKDDefaults(int freq, CKChartSubParam& sub) {
  SetParams(sub, HasFreqDefaults(freq) ? kFreqDefaults[static_cast<size_t>(freq)].kd : kOtherKD);
}

void CKChartModeData::SetMACDDefaults(int freq, CKChartSubParam& sub) {
  SetParams(sub, HasFreqDefaults(freq) ? kFreqDefaults[static_cast<size_t>(freq)].macd : kOtherMACD);
}

void CKChartModeData::SetVolDefaults(int freq, CKChartSubParam& sub) {
  if (HasFreqDefaults(freq)) SetParams(sub, kFreqDefaults[static_cast<size_t>(freq)].volume);
}

void CKChartModeData::SetSubParamDefaults(int freq, CKChartSubParam& sub) const {
  const int id = sub.GetID(1);
  switch (id) {
    case 1002:
      SetKDDefaults(freq, sub);
      sub.SetNParam(3, 2);
      return;
    case 1004:
      SetMACDDefaults(freq, sub);
      sub.SetNParam(3, 2);
      return;
    case kVolumeFirst:
      SetVolDefaults(freq, sub);
      return;
    default:
      break;
  }
  Quad params = kOtherSubDefaults;
  for (const SubDefaultRow& row : kSubDefaults)
    if (row.id == id) params = row.params;
  SetParams(sub, params);
  if (id == kIdSymbolPriceDefaults) sub.SetParam(kSymbolPriceText);
  for (const auto& [infoId, table] : kInfoTableTexts)
    if (infoId == id) sub.SetParam(GetFirstInfoName(table));
}

void CKChartModeData::FillSubParamArguments(int freq, CKChartSubParam& sub) const {
  CTAIndexArgument found;
  if (!GetIndicatorParams(m_arguments, sub.GetID(1), found)) {
    SetSubParamDefaults(freq, sub);
    return;
  }
  for (size_t i = 0; i < kSubParamCount; ++i) {
    sub.SetNParam(static_cast<int>(i), i < found.m_params.size() ? found.m_params[i] : 0);
    sub.SetLineShown(static_cast<int>(i), i < found.m_lineFlags.size() && found.m_lineFlags[i] != 0);
  }
  sub.SetParam(found.m_text);
  sub.SetLabelShowType(found.m_labelShow);
}

void CKChartModeData::BuildIndexArguments(int freq) {
  const CKChartMainParam& m = *GetMainParam(freq);
  for (int i = 0; i < static_cast<int>(kMACount); ++i)
    if (m.IsMA(i)) StoreOverlay(m_arguments, 3001 + i, m.GetMAParam(i), 0, 0, 0);
  if (m.IsMAChannel())
    StoreOverlay(m_arguments, 3010, m.GetMAChannelParam(0), m.GetMAChannelParam(1), m.GetMAChannelParam(2),
                 m.GetMAChannelParam(3));
  if (m.IsBBand())
    StoreOverlay(m_arguments, 3011, m.GetBBandParam(0), m.GetBBandParam(1), m.GetBBandParam(2), m.GetBBandParam(3));
  if (m.IsSAR()) StoreOverlay(m_arguments, 3012, m.GetSARParam(0), m.GetSARParam(1), m.GetSARParam(2), 0);
  if (m.IsIKH()) StoreOverlay(m_arguments, 3014, m.GetIKHParam(0), m.GetIKHParam(1), m.GetIKHParam(2), 0);
  if (m.IsPVHAccum()) StoreOverlay(m_arguments, 3015, m.GetPVHAccumParam(0), -1, 0, 0);
  if (m.IsZigZag()) StoreOverlay(m_arguments, 3016, m.GetZGParam(), 0, 0, 0);
  if (m.IsCtrlCost()) StoreOverlay(m_arguments, 3017, 0, 0, 0, 0);
  // From the fifth sub chart down to the first, so the lowest index wins an id two of them share.
  for (int i = kSubChartCount - 2; i >= 0; --i) {
    CTAIndexArgument argument;
    ArgumentFromSub(*GetSubParam(freq, i), argument);
    m_arguments[argument.m_id] = argument;
  }
}

BOOL CKChartModeData::GetSubChartArgs(int freq, int index, int id, CTAIndexArgument& out) {
  if (index > kSubChartCount - 1) return FALSE;
  const CKChartSubParam* sub = GetSubParam(freq, index);
  if (sub != nullptr && sub->IsShown() && sub->GetID(1) == id) {
    ArgumentFromSub(*sub, out);
    return TRUE;
  }
  if (GetDefaultIndicatorParams(id, out)) return TRUE;
  CKChartSubParam fresh;
  fresh.SetID(1, id);
  SetSubParamDefaults(freq, fresh);
  fresh.SetLabelShowType(0);
  const int kFreshFlags[] = {1, 1, 0, 0};
  for (int i = 0; i < static_cast<int>(kSubParamCount); ++i) fresh.SetLineShown(i, kFreshFlags[i]);
  ArgumentFromSub(fresh, out);
  return TRUE;
}

int CKChartModeData::GetIndicatorGroup(int id) {
  if (id >= kOscillatorFirst && id <= kOscillatorLast) return kGroupOscillator;
  if (id >= kVolumeFirst && id <= kVolumeLast) return kGroupVolume;
  return kGroupOther;
}
