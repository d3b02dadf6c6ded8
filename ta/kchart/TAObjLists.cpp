// The chart object's calculator lists: the overlays of the main chart and one calculator per shown sub chart,
// built from the K-chart settings (or from the frequency's defaults when the chart has none), and how many
// extra bars the calculators need around the shown ones.
#include <algorithm>
#include <string>
#include <vector>

#include "ext/symbols/TAStockKey.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/TAObj.h"

namespace {

// Overlay ids of the main chart: the eight MA lines, then the other overlays in drawing order.
constexpr int kListsFirstMAId = 3001;
constexpr int kListsAlligatorId = 3009;
constexpr int kListsMAChannelId = 3010;
constexpr int kListsBBandId = 3011;
constexpr int kListsSARId = 3012;
constexpr int kListsCDPId = 3013;
constexpr int kListsIKHId = 3014;
constexpr int kListsPVHAccumId = 3015;
constexpr int kListsZigZagId = 3016;
constexpr int kListsCtrlCostId = 3017;
// Sub-chart settings records 0 to 4 get a calculator; the sixth record has none.
constexpr int kListsBuiltSubCharts = 5;
// MA lines 3, 4 and 5 are off in the settings of a chart without K-chart settings.
constexpr int kListsDefaultMAOffFirst = 3;
constexpr int kListsDefaultMAOffLast = 5;
// The id position of a sub chart's indicator in its id list (position 0 is its group).
constexpr int kListsSubIdPosition = 1;

using CalculatorList = std::vector<std::shared_ptr<CTASubBase>>;

template <class Getter>
int LargestOf(const CalculatorList& main, const CalculatorList& sub, Getter get) {
  int largest = 0;
  for (const CalculatorList* list : {&main, &sub})
    for (const auto& calc : *list) largest = std::max(largest, (calc.get()->*get)());
  return largest;
}

}  // namespace

int CTAObj::BuildIndicators(CTAStockKey* key) {
  const int freq = GetFreq(key);
  if (CKChartModeData* kchartData = GetKChartModeData()) {
    const int own = kchartData->GetFreqType();
    if (kchartData->HasMainChart(freq)) BuildMainIndicators(key, kchartData->GetMainParam(own));
    for (int i = 0; i < kListsBuiltSubCharts; ++i) AddSubIndicator(key, kchartData->GetSubParam(own, i));
    return 1;
  }
  CKChartMainParam main;
  for (int i = kListsDefaultMAOffFirst; i <= kListsDefaultMAOffLast; ++i) main.SetMA(i, FALSE);
  CKChartModeData::SetMADefaults(freq, main);
  BuildMainIndicators(key, &main);
  // The one sub chart is volume, with the volume defaults of the frequency.
  CKChartSubParam sub;
  sub.SetShown(TRUE);
  sub.SetID(0, kchart::kGroupVolume);
  sub.SetID(kListsSubIdPosition, kchart::kVolumeFirst);
  CKChartModeData::SetVolDefaults(freq, sub);
  AddSubIndicator(key, &sub);
  return 1;
}

int CTAObj::BuildMainIndicators(CTAStockKey* key, const CKChartMainParam* main) {
  if (key == nullptr || main == nullptr) return 0;
  const int symbolType = key->GetAttr().GetSymbolType();
  const auto add = [&](int id, int p1, int p2, int p3, int p4) {
    if (auto calc = CreateIndicator(id, symbolType, p1, p2, p3, p4, std::string(), {0, 0, 0, 0}, this))
      m_mainIndicators.push_back(std::move(calc));
  };
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) {
    if (main->IsMA(i))
      add(kListsFirstMAId + i, main->GetMAParam(i), main->GetMACalcType(i), main->GetMABasisType(i), 0);
  }
  if (main->IsAlligator()) add(kListsAlligatorId, 0, 0, 0, 0);
  if (main->IsMAChannel())
    add(kListsMAChannelId, main->GetMAChannelParam(0), main->GetMAChannelParam(1), main->GetMAChannelParam(2),
        main->GetMAChannelParam(3));
  if (main->IsBBand())
    add(kListsBBandId, main->GetBBandParam(0), main->GetBBandParam(1), main->GetBBandParam(2),
        main->GetBBandParam(3));
  if (main->IsSAR()) add(kListsSARId, main->GetSARParam(0), main->GetSARParam(1), main->GetSARParam(2), 0);
  if (main->IsCDP()) add(kListsCDPId, 0, 0, 0, 0);
  if (main->IsIKH()) add(kListsIKHId, main->GetIKHParam(0), main->GetIKHParam(1), main->GetIKHParam(2), 0);
  if (main->IsPVHAccum()) add(kListsPVHAccumId, main->GetPVHAccumParam(0), main->GetPVDisplayType(), 0, 0);
  if (main->IsZigZag()) add(kListsZigZagId, main->GetZGParam(), main->GetZGParamType(), main->GetZGCalcBasis(), 0);
  if (main->IsCtrlCost()) add(kListsCtrlCostId, 0, 0, 0, 0);
  return 1;
}

int CTAObj::AddSubIndicator(CTAStockKey* key, const CKChartSubParam* sub) {
  if (key == nullptr || sub == nullptr) return 0;
  if (!sub->IsShown()) return 1;
  std::vector<int> lines;
  for (int i = 0; i < static_cast<int>(kchart::kSubParamCount); ++i) lines.push_back(sub->IsLineShown(i) ? 1 : 0);
  // An id without a calculator adds nothing, as a hidden sub chart.
  if (auto calc = CreateIndicator(sub->GetID(kListsSubIdPosition), key->GetAttr().GetSymbolType(), sub->GetNParam(0),
                                  sub->GetNParam(1), sub->GetNParam(2), sub->GetNParam(3), BuildParamText(sub, key),
                                  lines, this))
    m_subIndicators.push_back(std::move(calc));
  return 1;
}

void CTAObj::ClearIndicators() {
  m_mainIndicators.clear();
  m_subIndicators.clear();
}

int CTAObj::GetMaxRequiredBars() const {
  return LargestOf(m_mainIndicators, m_subIndicators, &CTASubBase::GetRequiredBars);
}

int CTAObj::GetMaxForwardShift() const {
  return LargestOf(m_mainIndicators, m_subIndicators, &CTASubBase::GetForwardShift);
}

int CTAObj::GetBackShiftSlots(int slotCount, int rightMargin) const {
  const int largest = LargestOf(m_mainIndicators, m_subIndicators, &CTASubBase::GetBackwardShift);
  return std::max(0, std::min(largest, slotCount - rightMargin - 1));
}
