#pragma once
// The strategy track view's total pane: per contract and side, the quantity the kept strategies need beside the
// quantity the selected account holds, with the contract's price now. The view's query button and account box
// stand in its caption row; the rows are the pane's own report.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/Wnd.h"
#include "trade/ReportFontSet.h"
#include "trade/strategy/StrategyDealRules.h"

constexpr UINT kTrackTotalPaneId = 365;
constexpr UINT kTrackTotalReportId = 6948;
constexpr UINT kStrTrackTotalCaption = 37427;
constexpr UINT kStrTrackTotalFirstColumn = 37428;  // 37428 to 37431: contract, needed, held, price
constexpr UINT kStrTrackQueryButton = 37432;

// The columns of the comparison.
enum TrackTotalColumn { kTotalColSymbol = 0, kTotalColNeeded, kTotalColHeld, kTotalColPrice, kTotalColCount };

class CStrategyTrackTotal : public CWnd {
 public:
  CStrategyTrackTotal();
  ~CStrategyTrackTotal() override;

  BOOL CreatePane(CWnd* parent, const CRect& rect);
  // One row for the entry: its contract (subscribed until the rows go), the needed and held quantities
  // (negative for side 'S', coloured by ComparisonColour) and its price now.
  BOOL AddComparisonRow(const PositionCompare& entry, const std::string& name);
  // Every row goes, the contracts' pooled keys given back; FALSE without the report's window.
  BOOL ClearRows();
  // The rows of the symbol take its price now; TRUE when one changed.
  BOOL UpdateSymbolPrice(const std::string& symbol);
  CKvtReportCtrl* GetReport() const { return m_report->GetSafeHwnd() != nullptr ? m_report.get() : nullptr; }
  const std::vector<PositionCompare>& Entries() const { return m_entries; }
  // The caption row, where the view places its query button and account box (the pane's client coordinates).
  const CRect& GetCaptionRect() const { return m_caption; }
  int GetCaptionWidth() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;

 private:
  std::unique_ptr<CKvtReportCtrl> m_report;
  CReportFontSet m_fonts;
  CRect m_caption;
  std::vector<PositionCompare> m_entries;
  std::vector<std::string> m_pooled;
};
