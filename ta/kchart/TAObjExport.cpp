// The chart's data outside of drawing: the whole chart as a table of texts for a spreadsheet, the first or
// newest bar, a sub chart's latest value at it, and the x span of the bars for the drawing-tool layer.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "ta/TAConstants.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/TAObj.h"

namespace {

// Titles of the export's columns.
constexpr UINT kIdsExportDate = 41224;
constexpr UINT kIdsExportTime = 39003;
constexpr UINT kIdsExportOpen = 41225;
constexpr UINT kIdsExportHigh = 41226;
constexpr UINT kIdsExportLow = 41227;
constexpr UINT kIdsExportClose = 41228;
constexpr UINT kIdsExportMissing = 41169;
// A data cell is a formula-safe text: the spreadsheet takes what follows as the cell's value.
constexpr const char* kExportCellPrefix = "=";
// Indicators from this id on are the overlays' kind: they get no bar index for an invalid bar.
constexpr int kExportOverlayIdFirst = 3001;
// The TLB indicator's value means nothing while its area's range is this small.
constexpr int kExportTlbId = 1031;
constexpr double kExportTlbFlatRange = 2.0;
constexpr double kExportTlbMark = 3.0;
// The engine's strings per value-label entry: name, value, colour, trend.
constexpr int kExportEntryStrings = 4;

bool IsExportValidBar(const KBar& bar) { return IsPresentPrice(bar.date) && HasBarPrices(bar); }

std::string ExportDateText(int frequency, int date) {
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  if (CFrequencyUtility::IsYear(frequency)) return StrFormat("%02d", year);
  if (CFrequencyUtility::IsDWM(frequency) || CFrequencyUtility::IsAdjustDWM(frequency) ||
      CFrequencyUtility::IsQHY(frequency) || CFrequencyUtility::IsTick(frequency) ||
      CFrequencyUtility::IsMin(frequency)) {
    return StrFormat("%02d/%02d/%02d", year, month, day);
  }
  return std::string();
}

std::string ExportPriceText(const CStockAttr& attr, int price) {
  return IsPresentPrice(price) ? attr.GetPriceString(price) : LoadString(kIdsExportMissing);
}

// Appends an indicator's columns for one bar: its titles (on the title row only) and its values.
void AppendIndicatorColumns(CTASubBase& calc, const CTASymbolInfo& info, int barIndex, int frequency,
                            std::vector<std::string>* titles, std::vector<std::string>& row) {
  std::vector<std::string> cells(static_cast<size_t>(std::max(calc.GetLineCount(), 0) * kExportEntryStrings));
  if (cells.empty()) return;
  const int n = calc.FormatValueLabel(&info, barIndex, info.decimals, frequency, cells.data(), 0, false);
  for (int i = 0; i < n; ++i) {
    if (titles != nullptr) titles->push_back(cells[static_cast<size_t>(i * kExportEntryStrings)]);
    row.push_back(kExportCellPrefix + cells[static_cast<size_t>(i * kExportEntryStrings + 1)]);
  }
}

}  // namespace

BOOL CTAObj::ExportToSafeArray(KExportTable& table, int& rows, int& columns, const CStockAttr* attr) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr || attr == nullptr) return FALSE;
  const int count = main->GetCount();
  const int first = main->GetStart();
  if (count == 0 || main->GetTotal() == 0) return FALSE;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int frequency = GetChartFrequency();
  const bool intraday = CFrequencyUtility::IsTick(frequency) || CFrequencyUtility::IsMin(frequency);
  CTASymbolInfo info = m_symbolInfo;
  info.symbolType = attr->GetSymbolType();
  info.subType = attr->GetSubType();
  info.decimals = attr->GetDecimalPt();

  KExportTable result;
  result.reserve(static_cast<size_t>(count) + 1);
  std::vector<std::string> titles;
  if (intraday) titles.push_back(LoadString(kIdsExportDate));
  titles.push_back(LoadString(kIdsExportTime));
  for (const UINT id : {kIdsExportOpen, kIdsExportHigh, kIdsExportLow, kIdsExportClose}) {
    titles.push_back(LoadString(id));
  }
  result.push_back({});

  const int end = std::min(first + count, main->GetCapacity());
  for (int i = first; i < end; ++i) {
    const KBar& bar = bars[i];
    const bool valid = IsExportValidBar(bar);
    std::vector<std::string>* rowTitles = i == first ? &titles : nullptr;
    std::vector<std::string> row;
    row.push_back(kExportCellPrefix + ExportDateText(frequency, BarDisplayDate(bar)));
    if (intraday) {
      row.push_back(kExportCellPrefix +
                    StrFormat("%02d:%02d:%02d", bar.time / 10000, bar.time / 100 % 100, bar.time % 100));
    }
    for (const int price : {bar.open, bar.high, bar.low, bar.close}) {
      row.push_back(kExportCellPrefix + ExportPriceText(*attr, price));
    }
    for (const std::shared_ptr<CTASubBase>& calc : m_mainIndicators) {
      AppendIndicatorColumns(*calc, info, valid ? i : -1, frequency, rowTitles, row);
    }
    for (const std::shared_ptr<CTASubBase>& calc : m_subIndicators) {
      const int index = valid || calc->GetIndexID() < kExportOverlayIdFirst ? i : -1;
      AppendIndicatorColumns(*calc, info, index, frequency, rowTitles, row);
    }
    result.push_back(std::move(row));
  }
  result[0] = std::move(titles);
  // Every row as wide as the widest: no indicator's columns are cut off, whatever their number.
  size_t width = 0;
  for (const std::vector<std::string>& row : result) width = std::max(width, row.size());
  for (std::vector<std::string>& row : result) row.resize(width);
  rows = count + 1;
  columns = static_cast<int>(width);
  table = std::move(result);
  table.resize(static_cast<size_t>(rows), std::vector<std::string>(width));
  return TRUE;
}

bool CTAObj::FindEdgeBar(int& index, BOOL newest) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return false;
  if (newest != FALSE) {
    if (main->GetCount() <= 0) return false;
    index = main->GetStart() + main->GetCount() - 1;
  } else {
    index = main->GetStart();
  }
  if (index < 0 || index >= main->GetCapacity()) return false;
  return static_cast<const KBar*>(main->GetDataArray())[index].date > 0;
}

BOOL CTAObj::GetEdgeBar(const CStockAttr* /*attr*/, int& close, int& date, int& timeValue, BOOL newest) const {
  int index = -1;
  if (!FindEdgeBar(index, newest)) return FALSE;
  const KBar& bar = static_cast<const KBar*>(GetMainDataSet()->GetDataArray())[index];
  close = bar.close;
  date = BarDisplayDate(bar);
  timeValue = GetToolTimeKey(GetChartFrequency(), bar);
  return TRUE;
}

BOOL CTAObj::GetSubChartEdgeValue(const CStockAttr* /*attr*/, int index, double& value, int& date, int& timeValue,
                                  BOOL newest) const {
  int barIndex = -1;
  if (!FindEdgeBar(barIndex, newest)) return FALSE;
  if (index < 0 || index >= static_cast<int>(m_subIndicators.size())) return FALSE;
  const KBar& bar = static_cast<const KBar*>(GetMainDataSet()->GetDataArray())[barIndex];
  value = 0;
  date = BarDisplayDate(bar);
  timeValue = GetToolTimeKey(GetChartFrequency(), bar);
  const CTASubBase& calc = *m_subIndicators[static_cast<size_t>(index)];
  if (!FindDataSet(GetTADataType(calc.GetIndexID()), calc.GetArgText())) return TRUE;
  const int area = index + 1;
  const bool flatTlb = calc.GetIndexID() == kExportTlbId && area < kchart::kAreaCount &&
                       m_areaMax[area] - m_areaMin[area] <= kExportTlbFlatRange;
  for (int i = std::min(barIndex, calc.GetOutputCount() - 1); i >= 0; --i) {
    const CTAOutput& record = calc.GetOutputAt(i);
    if (!calc.IsValidValue(record.GetValue(0), 0)) continue;
    if (flatTlb && record.GetValue(2) == kExportTlbMark) break;
    value = record.GetValue(0);
    break;
  }
  if (value == MISSING_VALUE) value = 0;
  return TRUE;
}

BOOL CTAObj::GetBarSpanRect(const CRect& rect, int gap, CRect& out) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return FALSE;
  const CRect slots = GetBarSlotRect(rect, gap);
  // Slots are counted from the first visible bar: the newest loaded bar sits in slot count - 1.
  const int last = main->GetTotal() - 1;
  out = rect;
  out.left = BarToX(slots, 0, 0, last);
  out.right = BarToX(slots, main->GetCount() - 1, 0, last);
  return TRUE;
}
