#pragma once
// The summary painters of the report panels: a strategy's heading band (its code and name, amounts, its share
// and the account's, its state) and an account's summary table of the twelve amounts its holdings total, each
// in the fonts of a report font set.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "trade/ReportValues.h"

class CDC;
class CHeaderProcess;
class CReportFontSet;
class CSummaryProcess;

// The strategy states the heading names: not started, running, done; any other is stopped, and a negative one
// means the strategy's figures are not known.
constexpr int kStrategyStateIdle = 0;
constexpr int kStrategyStateRunning = 1;
constexpr int kStrategyStateDone = 2;

// What a strategy's heading shows: two amounts side by side, its percentage, two amounts, its state, and two more.
struct StrategySummaryRecord {
  double amountA = 0;
  double amountB = 0;
  double percentage = 0;
  double amount4 = 0;
  double amount5 = 0;
  int state = kStrategyStateIdle;
  double amount7 = 0;
  double amount8 = 0;
};

// The eight texts of a strategy's heading: code " - " name; A " (" B ")"; the percentage and the ratio x 100 as
// "%.2f% (%.2f%)"; the two amounts; the state's word; the two amounts. Amounts are whole numbers grouped by
// thousands. A negative state leaves the state empty and shows the missing text in cells 3, 4, 5, 7 and 8.
std::vector<std::string> StrategySummaryTexts(const StrategySummaryRecord& record, const std::string& code,
                                              const std::string& name, double ratio);
// With draw set: the layout takes the eight texts in the colour and draws them in the rectangle with the first
// digit and text fonts, captioned by the strategy summary's string, emphasised unless the strategy runs or is
// done.
void DrawStrategySummary(BOOL draw, CDC& dc, CHeaderProcess& layout, const StrategySummaryRecord& record,
                         const CRect& rect, const std::string& code, const std::string& name, COLORREF color,
                         double ratio, const CReportFontSet& fonts);

// The colour of a summary row: asked with the row's caption id, the two value columns and a flag (1 the row's
// own colour, 0 its colour for a negative amount).
using SummaryColorProvider =
    std::function<COLORREF(UINT id, const std::vector<std::string>& first, const std::vector<std::string>& second,
                           int flag)>;
// With draw set and the account's totals found (totals gives FALSE when the holdings cannot be read): the
// layout's two columns are the totals as FormatAccountAmounts writes them, grouped by thousands, the rows' colours
// the provider's (the fifth and sixth rows' negative colours when amounts 10 and 4 are below 0), drawn with the
// first text and digit fonts under the summary's row captions. FALSE when nothing was drawn.
BOOL DrawAccountSummary(BOOL draw, const SummaryColorProvider& colors, CSummaryProcess& layout,
                        const std::function<bool(AccountSummaryAmounts&)>& totals, CDC& dc, const CRect& rect,
                        const CReportFontSet& fonts);
