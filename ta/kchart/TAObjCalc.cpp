// The indicator runs of the chart object: which input each calculator gets (the display bars or its aligned
// server data set), the full runs after a load and the incremental runs after new bars, and the registration of
// the sub charts' server data with the quote library.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/HistData.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/TAObj.h"
#include "util/ChartPerf.h"

namespace {

// The overlay that reads server data (control cost).
constexpr int kCtrlCostId = 3017;
// The volume sub chart, the only one a volume-only symbol computes.
constexpr int kVolumeId = 2001;
// Symbols of this type and sub-type have no prices worth an indicator: only their volume is computed.
constexpr int kVolumeOnlySymbolType = 6;
constexpr int kVolumeOnlySubType = 1;
// Sub-chart ids below this one, and the two volume indicators that read server series, take their input from
// their server data set.
constexpr int kServerInputIdEnd = 239;
constexpr int kVolumePriceId = 2007;
constexpr int kVolumeCviId = 2008;
// Sub-chart ids registered with the quote library: 1 to 237.
constexpr int kRegisteredIdEnd = 238;
// The id of a sub chart's indicator sits at position 1 of its id list.
constexpr int kSubChartIdPosition = 1;
// The sub-chart settings records of a frequency.
constexpr int kSubChartSettings = 6;
// Values an input record carries.
constexpr int kInputValues = 4;

bool IsVolumeOnlySymbol(const CStockKey* key) {
  return key != nullptr && key->GetAttr().GetSymbolType() == kVolumeOnlySymbolType &&
         key->GetAttr().GetSubType() == kVolumeOnlySubType;
}

bool ReadsServerInput(int id) { return id < kServerInputIdEnd || id == kVolumePriceId || id == kVolumeCviId; }

}  // namespace

bool CTAObj::CopyBarsToTAInput(TABarList& target, const std::vector<KBar>& bars) {
  target.resize(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const KBar& b = bars[i];
    // A fresh record: values of an earlier server fill must not stay behind.
    target[i] = CTABar(b.date, b.time, b.open, b.high, b.low, b.close, b.volume);
  }
  return true;
}

bool CTAObj::CopyTADataToTAInput(TABarList& target, std::shared_ptr<CHistData> set, const void* records, int count,
                                 int width) {
  if (!set || records == nullptr) return false;
  set.reset();
  count = std::max(count, 0);
  const int values = std::clamp(width - 1, 0, kInputValues);
  const auto* bytes = static_cast<const std::uint8_t*>(records);
  const size_t recordSize = sizeof(double) * static_cast<size_t>(std::max(width, 1));
  target.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* record = bytes + recordSize * static_cast<size_t>(i);
    std::int32_t date = 0;
    std::memcpy(&date, record, sizeof date);
    std::vector<double> extras(kInputValues, 0.0);
    for (int j = 0; j < values; ++j) {
      std::memcpy(&extras[static_cast<size_t>(j)], record + sizeof(double) * static_cast<size_t>(j + 1),
                  sizeof(double));
    }
    target[static_cast<size_t>(i)] = CTABar(date, std::move(extras));
  }
  return true;
}

void CTAObj::ResizeTAInput(TABarList& target, int count) {
  target.clear();
  target.resize(static_cast<size_t>(std::max(count, 0)));
}

void CTAObj::FillTAInputFromBars(bool* holdsBars) {
  if (*holdsBars) return;
  CopyBarsToTAInput(m_taInput, m_displayBars);
  *holdsBars = true;
}

bool CTAObj::RunCalculator(CTASubBase& calc, int end, int last, int width, int newBars, bool* continued) {
  *continued = false;
  if (newBars >= 0) {
    // The outputs must reach the bar before the new ones and still match the input there.
    const int from = calc.GetBarCount() - newBars - 1;
    if (from >= 0 && from < calc.GetOutputCount() && calc.PrepareOutputs(m_taInput, from, end)) {
      *continued = true;
      return calc.Recalculate(&m_symbolInfo, m_taInput, end, last, newBars, width);
    }
  }
  calc.ClearOutputs();
  if (!calc.PrepareOutputs(m_taInput, 0, end)) return false;
  return calc.Calculate(&m_symbolInfo, m_taInput, end, last, width);
}

bool CTAObj::RunOverlays(const CStockKey* /*key*/, int first, int last, int newBars) {
  if (last < first || m_barCount == 0) return false;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetFilledCount() == 0) return false;
  bool holdsBars = false;
  for (const std::shared_ptr<CTASubBase>& calc : m_mainIndicators) {
    const int id = calc->GetIndexID();
    const int width = GetTADataKind(id);
    int end = 0;
    if (id == kCtrlCostId) {
      const std::shared_ptr<CHistData> set = FindDataSet(GetTADataType(id), calc->GetArgText());
      if (!set || set->GetFilledCount() == 0) continue;  // no server data yet: drawn without
      calc->SetBarCount(set->GetFilledCount());
      end = set->GetCapacity();
      CopyTADataToTAInput(m_taInput, set, set->GetDataArray(), end, width);
      holdsBars = false;
    } else {
      FillTAInputFromBars(&holdsBars);
      calc->SetBarCount(main->GetFilledCount());
      end = main->GetCapacity();
    }
    bool continued = false;
    if (!RunCalculator(*calc, end, last, width, newBars, &continued)) return false;
  }
  return true;
}

bool CTAObj::RunSubCharts(const CStockKey* key, int first, int last, int newBars) {
  if (last < first || m_barCount == 0) return false;
  bool holdsBars = false;
  for (size_t i = 0; i < m_subIndicators.size(); ++i) {
    const CChartPerf perf;
    CTASubBase& calc = *m_subIndicators[i];
    const int id = calc.GetIndexID();
    if (IsVolumeOnlySymbol(key) && id != kVolumeId) continue;
    if (!CTAObj::IsServerDataOffered(id, key)) continue;
    const std::shared_ptr<CHistData> set = FindDataSet(GetTADataType(id), calc.GetArgText());
    if (!set || set->GetFilledCount() == 0) continue;
    const int width = GetTADataKind(id);
    const int end = set->GetCapacity();
    calc.SetBarCount(set->GetFilledCount());
    if (ReadsServerInput(id)) {
      CopyTADataToTAInput(m_taInput, set, set->GetDataArray(), end, width);
      holdsBars = false;
    } else {
      FillTAInputFromBars(&holdsBars);
    }
    bool continued = false;
    if (!RunCalculator(calc, end, last, width, newBars, &continued)) return false;
    if (continued) {
      const int ms = perf.ElapsedMs();
      if (perf.IsTimed() && ms > CChartPerf::kThresholdMs) {
        CChartPerf::WriteLine("TAObj CalcSubChartTAInstant%d over elapse([%d]millisecs)!", static_cast<int>(i), ms);
      }
    }
  }
  return true;
}

bool CTAObj::CalcMainChartTA(const CStockKey* key, int first, int last) { return RunOverlays(key, first, last, -1); }

bool CTAObj::CalcMainChartTAInstant(const CStockKey* key, int first, int last, int newBars) {
  return RunOverlays(key, first, last, std::max(newBars, 0));
}

bool CTAObj::CalcSubChartTA(const CStockKey* key, int first, int last) { return RunSubCharts(key, first, last, -1); }

bool CTAObj::CalcSubChartTAInstant(const CStockKey* key, int first, int last, int newBars) {
  return RunSubCharts(key, first, last, std::max(newBars, 0));
}

bool CTAObj::ChangeSubChartTADataTypes(CStockKey* key, CKChartModeData* modeData, int freq, bool add) {
  if (key == nullptr || modeData == nullptr) return false;
  for (int i = 0; i < kSubChartSettings; ++i) {
    const CKChartSubParam* sub = modeData->GetSubParam(modeData->GetFreqType(), i);
    if (sub == nullptr) return false;
    const int id = sub->GetID(kSubChartIdPosition);
    if (id <= 0 || id >= kRegisteredIdEnd) continue;  // no indicator, or one computed from the bars
    const std::string text = BuildParamText(sub, key);
    if (add) {
      key->AddTADataType(GetTADataType(id), freq, text);
    } else {
      key->RemoveTADataType(GetTADataType(id), freq, text);
    }
  }
  return true;
}

bool CTAObj::AddSubChartTADataTypes(CStockKey* key) {
  return ChangeSubChartTADataTypes(key, GetKChartModeData(), GetFreq(key), true);
}

bool CTAObj::RemoveSubChartTADataTypes(CStockKey* key) {
  return ChangeSubChartTADataTypes(key, GetKChartModeData(), GetFreq(key), false);
}
