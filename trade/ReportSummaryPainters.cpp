/*
 * Prepares the contents of two summary panels and leaves the drawing to the layout objects passed
 * in. The strategy panel turns its record into eight cell texts of one colour. The account panel
 * fetches amounts through a callback, formats them into two columns and picks a colour for each
 * row. Both fill the layout before calling its draw method, and both use the first font pair.
 */
#include "trade/ReportSummaryPainters.h"

#include "ext/base/RcFile.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "trade/HeaderProcess.h"
#include "trade/ReportFontSet.h"
#include "trade/SummaryProcess.h"

namespace {

// The strategy heading's caption and its states' words (not started, running, done, stopped).
constexpr UINT kStrStrategyCaption = 50020;
constexpr UINT kStrStateIdle = 50359;
constexpr UINT kStrStateRunning = 50360;
constexpr UINT kStrStateDone = 50361;
constexpr UINT kStrStateStopped = 50362;
// The missing value's text.
constexpr UINT kStrMissing = 39128;
// The account summary's first row caption; the rows' captions and colour ids follow it.
constexpr UINT kStrAccountCaption = 50011;
// The rows whose colour turns on the sign of an amount: the fifth on amount 10, the sixth on amount 4.
constexpr int kFifthRow = 4;
constexpr int kSixthRow = 5;
constexpr size_t kFifthAmount = 10;
constexpr size_t kSixthAmount = 4;
// These two values are the last argument of the colour provider: the row's usual colour, or the
// one for a negative amount.
constexpr int kOwnColor = 1;
constexpr int kNegativeColor = 0;
// Every amount shows with its digits as written.
constexpr int kAsWritten = -1;

// The format rounds to a whole number before the conversion.
std::string Amount(double value) { return COrderUtil::ConvertNumber(StrFormat("%.0f", value), kAsWritten); }

std::string StateWord(int state) {
  // A negative state means there is no state to name; any state not listed below reads as stopped.
  if (state < 0) return std::string();
  if (state == kStrategyStateIdle) return LoadString(kStrStateIdle);
  if (state == kStrategyStateRunning) return LoadString(kStrStateRunning);
  if (state == kStrategyStateDone) return LoadString(kStrStateDone);
  return LoadString(kStrStateStopped);
}

}  // namespace

// The position of each text is its cell number, which the replacement of missing values below
// relies on. The percentage is used as it is, while the ratio is a fraction: 12.5 and 0.034 give
// "12.50% (3.40%)".
std::vector<std::string> StrategySummaryTexts(const StrategySummaryRecord& record, const std::string& code,
                                              const std::string& name, double ratio) {
  std::vector<std::string> texts = {
      code + " - " + name,
      Amount(record.amountA) + " (" + Amount(record.amountB) + ")",
      StrFormat("%.2f%s%.2f%s", record.percentage, "% (", ratio * 100, "%)"),
      Amount(record.amount4),
      Amount(record.amount5),
      StateWord(record.state),
      Amount(record.amount7),
      Amount(record.amount8),
  };
  if (record.state < 0) {
    const std::string missing = LoadString(kStrMissing);
    // The heading in cell 0 and the amounts in cell 1 stay, and cell 5 is already empty because
    // the state word is empty for a negative state.
    for (size_t cell : {2u, 3u, 4u, 6u, 7u}) texts[cell] = missing;
  }
  return texts;
}

void DrawStrategySummary(BOOL draw, CDC& dc, CHeaderProcess& layout, const StrategySummaryRecord& record,
                         const CRect& rect, const std::string& code, const std::string& name, COLORREF color,
                         double ratio, const CReportFontSet& fonts) {
  if (!draw) return;
  std::vector<CHeaderProcess::Cell> cells;
  for (std::string& text : StrategySummaryTexts(record, code, name, ratio)) cells.push_back({std::move(text), color});
  layout.SetCells(std::move(cells));
  // Set for every state but running and done, so also for a negative one.
  const BOOL emphasis = record.state != kStrategyStateRunning && record.state != kStrategyStateDone ? TRUE : FALSE;
  layout.Draw(dc, rect, fonts.GetFirstTextFont(), fonts.GetFirstDigitFont(), kStrStrategyCaption, emphasis);
}

BOOL DrawAccountSummary(BOOL draw, const SummaryColorProvider& colors, CSummaryProcess& layout,
                        const std::function<bool(AccountSummaryAmounts&)>& totals, CDC& dc, const CRect& rect,
                        const CReportFontSet& fonts) {
  // Both early exits come before the layout is touched, so it keeps its earlier contents when
  // FALSE is returned.
  if (!draw || !totals) return FALSE;
  AccountSummaryAmounts amounts{};
  if (!totals(amounts)) return FALSE;
  std::vector<std::string> first, second;
  FormatAccountAmounts(amounts, first, second);
  std::vector<COLORREF> rowColors;
  // Each row starts with its own colour, asked for by the id of its caption: row 0 uses 50011 and
  // row 4 uses 50015. Without a provider the colour value is 0, which is black.
  for (int row = 0; row < layout.GetRowCount(); ++row)
    rowColors.push_back(colors ? colors(kStrAccountCaption + static_cast<UINT>(row), first, second, kOwnColor) : 0);
  // Only an amount below zero changes the colour; zero keeps the row's own. The row count is
  // checked because the list has just one entry per layout row.
  if (colors && amounts[kFifthAmount] < 0 && kFifthRow < layout.GetRowCount())
    rowColors[kFifthRow] = colors(kStrAccountCaption + kFifthRow, first, second, kNegativeColor);
  if (colors && amounts[kSixthAmount] < 0 && kSixthRow < layout.GetRowCount())
    rowColors[kSixthRow] = colors(kStrAccountCaption + kSixthRow, first, second, kNegativeColor);
  // The conversion follows the colour choice, so the provider sees the texts as first formatted;
  // the columns are then moved into the layout and must not be read afterwards.
  for (std::string& text : first) text = COrderUtil::ConvertNumber(text, kAsWritten);
  for (std::string& text : second) text = COrderUtil::ConvertNumber(text, kAsWritten);
  layout.SetColumn(0, std::move(first));
  layout.SetColumn(1, std::move(second));
  layout.SetRowColors(std::move(rowColors));
  layout.Draw(dc, rect, fonts.GetFirstTextFont(), fonts.GetFirstDigitFont(), kStrAccountCaption, TRUE);
  return TRUE;
}
