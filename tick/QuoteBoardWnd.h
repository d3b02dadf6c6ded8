#pragma once
// CTickQuoteWnd: the tick pane's quote board. It shows the live quote of the pane's symbol as caption/value
// pairs in two columns (the item model of CQuoteBoardModel), a middle bar comparing the outer and inner amounts
// of the day and of the last 16 minutes, and below it more pairs or the five best levels; index symbols of
// type 2 get two market-view buttons. Data notifications grow the minute flow and repaint.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/BrokerQueueRow.h"
#include "tick/QuoteBoardColumns.h"
#include "tick/QuoteBoardFlow.h"
#include "tick/QuoteBoardModel.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

class CKVTwoStateBtn;
class CStockAttr;
class CStockKey;

// What display type 6 (Hong Kong securities, symbol type 16) shows for a symbol: the upper rows, a further row,
// whether the bar row follows, the first level's pairs below it and the levels of the table (0: none).
struct CQuoteType16Layout {
  std::vector<int> upper;
  std::vector<int> extra;
  bool bar = true;
  std::vector<int> lower;
  int levels = 0;
};

class CTickQuoteWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickQuoteWnd, CTickChildWnd)
  CTickQuoteWnd();
  ~CTickQuoteWnd() override;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;

  // Draws the board into the inner rectangle (nothing without a symbol, a board or a display type).
  virtual void DrawAll(CDC* dc, const CRect& inner, const CRect& clip);
  virtual BOOL IsPriceClickEnabled() { return TRUE; }
  virtual void CreateMarketButtons();

  CQuoteBoardModel& GetItems() { return *m_items; }
  const CQuoteBoardFlow& GetFlow() const { return m_flow; }
  const QuoteFlowValues& GetFlowValues() const { return m_flowValues; }
  const std::set<int>& GetExcludedTicks() const { return m_excluded; }
  // The value cells drawn by the last paint with their items, in drawing order.
  const std::vector<std::pair<CRect, int>>& GetClickAreas() const { return m_clickAreas; }
  // The item under a point: the first clickable area holding it; 0 for none.
  int HitTestItem(CPoint point) const;
  // The market-view buttons (null before they are made).
  CKVTwoStateBtn* GetMarketButton(int view) const;
  // The number of repaints data notifications asked for (each is one invalidation or deferred redraw).
  int GetRepaintRequests() const { return m_repaintRequests; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Display type 6 by the symbol's extended attributes 8 (the levels) and 7 (no bar row).
  CQuoteType16Layout GetType16Layout(const CStockKey& key) const;
  // The levels display type 4 shows for a symbol of type 6: read from extended attribute 8 at the first such
  // symbol (five when it names none) and kept for the life of the board.
  int Type6Levels(const CStockKey& key);

  // The brokers' records of a side (0 bid, 1 ask) for emerging stocks and type 27, in series order.
  std::vector<const CTickBrokerData*> GetInfoRecords(int side) const;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

  // The four widths of a two-column part for its items, measured once after each resize, symbol or settings
  // change (and again after a paint in which a value outgrew them) and fitted to the part's width.
  QuotePairColumns MeasurePairColumns(CDC* dc, int width, const std::vector<int>& items);
  // A board drawn by a derived painter starts its paint with no value cells, as the board's own paint does.
  void ClearClickAreas() { m_clickAreas.clear(); }
  // How a two-column part's measured widths share its width; derived boards share the spare their own way.
  virtual QuotePairColumns FitPairColumns(int width, const std::array<int, 4>& measured) {
    return FitQuotePairColumns(width, measured);
  }
  // Draws the items as two-column rows from the top of the part; returns the bottom of the last row.
  int DrawPairs(CDC* dc, const CRect& part, const std::vector<int>& items);
  void DrawBarRow(CDC* dc, const CRect& row);
  // The five best levels of bid and ask (levels rows from the top of the part).
  void DrawLevels(CDC* dc, const CRect& part, int levels);
  // FALSE when the value (with its mark) did not fit the cell and was cut short.
  bool DrawItemValue(CDC* dc, const CRect& cell, int item);
  // The caption of the best bid (right-aligned, its direction arrow left of it) or the best ask (left-aligned,
  // the arrow right of it) over the five-level table; returns the width of caption and arrow.
  int DrawLevelCaption(CDC* dc, const CRect& cell, int item, bool measureOnly);
  // Derived boards install an item model of their own (made in their constructor).
  void SetItems(std::unique_ptr<CQuoteBoardModel> items) { m_items = std::move(items); }
  // The row height: the larger of the settings' text and digit font heights.
  int RowHeight(CDC* dc);
  // A text's width in the settings' font of a kind (0 text, 1 digits).
  int MeasureText(CDC* dc, int kind, const std::string& text);
  // A drawing hook of derived boards, called from their own DrawAll; the board itself draws nothing here.
  virtual void DoDrawQDT_123(CDC* /*dc*/, const CRect& /*rect*/, const CStockAttr& /*attr*/) {}

 private:
  void RebuildFlow();
  // Takes a quote notification's new trades into the flow built on the same series; false when the flow must be
  // built again (another series, a replaced one, other excluded trades, or an index, whose trades may restate).
  bool ContinueFlow(CStockKey& key);
  void RequestRepaint();
  // Symbol types whose boards keep brokers' records: emerging stocks (12) and type 27.
  static bool HasInfoData(int symbolType);
  // Refills both sides' records from tick series 9 and names them.
  void UpdateInfoData();
  // Type 27's lines under the upper part: bid records in the left half, ask records in the right.
  void DrawInfoLines(CDC* dc, const CRect& part);
  // The price of the value under a point handed to the order panes (with checkOnly only asked whether they
  // would take it); FALSE off the values or when the board's prices are not handed on.
  BOOL SendItemPrice(CPoint point, BOOL checkOnly);
  void ShowMarketButtons(const CRect* row);
  void DrawQDT_6(CDC* dc, const CRect& inner, const CStockKey& key);

  std::unique_ptr<CQuoteBoardModel> m_items;
  CQuoteBoardFlow m_flow;
  QuoteFlowValues m_flowValues;
  std::set<int> m_excluded;
  // What the flow was built on: the symbol, its trade series' revision and the excluded trades.
  std::string m_flowSymbol;
  std::uint64_t m_flowRevision = 0;
  std::set<int> m_flowExcluded;
  std::vector<std::pair<CRect, int>> m_clickAreas;
  std::map<std::vector<int>, QuotePairColumns> m_pairColumns;
  bool m_pairColumnsWithQuote = false;
  std::array<std::array<CTickBrokerData, kQuoteInfoRecords>, 2> m_info;
  std::array<int, 2> m_infoCounts{};
  // The widest volume column of the five-level table since the last resize, symbol or settings change, and the
  // table's columns at the last paint.
  int m_tableVolumeWidth = 0;
  QuoteTableColumns m_lastTable;
  std::unique_ptr<CKVTwoStateBtn> m_viewButtons[2];
  int m_lastLimits[2];
  int m_type6Levels = -1;
  int m_repaintRequests = 0;
};
