// The inspector rows of the intraday chart's indicator: the indicator bar's time, then one row per line of the
// indicator with its label, its value at the bar written by the indicator's value kind, and its unit.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickChartWnd.h"

namespace {

constexpr UINT kIndRowTimeLabel = 39133;
constexpr UINT kIndRowMissingText = 39129;
constexpr int kIndRowTimeColour = 78;
// Line labels: a lone line's value, and the first, second and third of several lines.
constexpr UINT kIndRowLabelValue = 39190;
constexpr UINT kIndRowLabelFirst = 39191;
constexpr UINT kIndRowLabelSecond = 39192;
constexpr UINT kIndRowLabelThird = 39193;
// Formats of the line values of a ratio indicator.
constexpr UINT kIndRowFormatSheetsPercent = 39165;
constexpr UINT kIndRowFormatPlain2 = 39162;
constexpr UINT kIndRowFormatPlain0 = 39163;
constexpr int kIndRowKindFormatted = 10;
// Indicators whose lines carry no label of their own, and the one that keeps only its first two.
constexpr int kIndRowUnlabelledA = 21;
constexpr int kIndRowUnlabelledB = 22;
constexpr int kIndRowTwoLabels = 36;
// Indicators the scale writes with a format text of their own.
constexpr int kIndRowPlainSpanIds[] = {21, 22};
constexpr int kIndRowLinkedKey = 64;
constexpr int kIndRowLines = 3;

std::string IndRowClock(int seconds) {
  if (seconds < 0 || seconds == kChartMissing) return "--:--:--";
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::vector<std::string> CTickChartWnd::GetIndicatorLineLabels(int indicator) const {
  const CStockKey* key = GetStockKey();
  const int type = key != nullptr ? key->GetAttr().GetSymbolType() : 0;
  // Every symbol-type group names its lines alike: a lone line is the value, several lines are counted.
  std::vector<UINT> ids = {0, 0, kIndRowLabelValue};
  const int lines = IndicatorLineCountOf(indicator, type);
  if (lines == 2) ids = {kIndRowLabelFirst, kIndRowLabelSecond, 0};
  if (lines >= 3) ids = {kIndRowLabelFirst, kIndRowLabelSecond, kIndRowLabelThird};
  std::vector<std::string> labels(kIndRowLines);
  for (size_t i = 0; i < labels.size(); ++i) {
    if (ids[i] != 0) labels[i] = LoadString(ids[i]);
  }
  if (IsIndicatorPercent()) {
    labels[0].clear();
    labels[1].clear();
  } else if (indicator == kIndRowUnlabelledA || indicator == kIndRowUnlabelledB) {
    labels.assign(kIndRowLines, std::string());
  } else if (indicator == kIndRowTwoLabels) {
    labels[2].clear();
  }
  return labels;
}

std::vector<std::string> CTickChartWnd::FormatIndicatorLineValues(int indicator, int bar) const {
  std::vector<std::string> texts(kIndRowLines);
  const CStockKey* key = GetStockKey();
  std::string format;
  int kind = 0;
  BOOL isPrice = FALSE;
  GetIndicatorValueKind(indicator, key, format, kind, isPrice, FALSE);
  // The scale's own classification: plain formats, and a few indicators written by a format text.
  if (IsIndicatorPercent()) {
    kind = kIndRowKindFormatted;
    format = LoadString(indicator == kIndRowTwoLabels ? kIndRowFormatSheetsPercent : kIndRowFormatPlain2);
  } else if (std::find(std::begin(kIndRowPlainSpanIds), std::end(kIndRowPlainSpanIds), indicator) !=
             std::end(kIndRowPlainSpanIds)) {
    kind = kIndRowKindFormatted;
    format = LoadString(kIndRowFormatPlain0);
  } else if (indicator == kIndRowLinkedKey) {
    kind = kIndRowKindFormatted;
    format = LoadString(kIndRowFormatPlain2);
  }
  for (int column = 0; column < kIndRowLines; ++column) {
    const double value = IndicatorRecordValue(bar, column);
    texts[static_cast<size_t>(column)] =
        value == kIndValueMissing ? LoadString(kIndRowMissingText) : FormatScaledValue(value, kind, format);
  }
  return texts;
}

int CTickChartWnd::FillIndicatorLineRows(int indicator, int colourVariant, int bar, std::vector<InspectorRow>& rows) {
  const std::vector<std::string> labels = GetIndicatorLineLabels(indicator);
  const std::vector<int> colours = GetIndicatorLineColors(indicator, colourVariant);
  const std::vector<std::string> values = FormatIndicatorLineValues(indicator, bar);
  const CStockKey* key = GetStockKey();
  const std::string unit = GetIndicatorUnitText(indicator, key != nullptr ? key->GetAttr().GetSymbolType() : 0);
  int added = 0;
  for (size_t i = 0; i < labels.size() && i < values.size() && i < colours.size(); ++i) {
    if (labels[i].empty()) continue;
    rows.push_back(InspectorRow{labels[i], values[i] + unit, colours[i]});
    ++added;
  }
  return added;
}

int CTickChartWnd::FillIndicatorInspectorRows(int bar, const CStockKey* key, std::vector<InspectorRow>& rows) {
  const int indicator = GetIndicatorId();
  if (key == nullptr || m_pIndValue == nullptr || indicator <= 0 || bar >= IndicatorRecordCount()) return 0;
  const size_t before = rows.size();
  rows.push_back(
      InspectorRow{LoadString(kIndRowTimeLabel), IndRowClock(bar < 0 ? -1 : IndicatorRecordTime(bar)), kIndRowTimeColour});
  FillIndicatorLineRows(indicator, 0, bar, rows);
  return static_cast<int>(rows.size() - before);
}
