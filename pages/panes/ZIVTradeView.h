#pragma once
// CZIVTradeView: the trade list under the time-and-sales pane's monitor-grid stand-in (CZIVMonitorView) while no
// real monitor grid is in the terminal: the latest trades of the bound list's symbols, newest first, in one to
// five grids read like newspaper columns (the first grid's rows go on in the second). Its columns are the pane's
// column vocabulary; a trade is taken when a notification of a list symbol brings another day volume than the
// last one seen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/Grid.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/core/Object.h"

class CStockKey;
class CZIVTradeView;

// One grid of the view: it draws the trades from its first row on (its index times the visible rows).
class CZIVTradeGrid : public CGrid {
 public:
  CZIVTradeGrid(CZIVTradeView* view, int index) : m_view(view), m_index(index) {}
  int GetIndex() const { return m_index; }
  // The trade a row of this grid shows (-1: none).
  int TradeOfRow(int row);

 protected:
  int GetFontHeight() override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

 private:
  CZIVTradeView* m_view;
  int m_index;
};

class CZIVTradeView : public CObject, public IZRRTMonitortUI, public IZIVMonitorRows {
  DECLARE_DYNCREATE(CZIVTradeView, CObject)
  CZIVTradeView() = default;
  ~CZIVTradeView() override;

  // Registers the monitor-grid stand-in under the monitor grid's name unless a real class took it.
  static void RegisterStandIns();

  // One trade: the symbol, its list entry, the cell texts by column and the price's direction (1 up, -1 down).
  struct Trade {
    std::string symbol;
    int entry = -1;
    std::vector<std::string> cells;
    std::vector<COLORREF> colours;
    int direction = 0;
  };

  BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) override;
  void DestroyView() override;
  void BindList(const CListID& id) override;
  void OnFontsChanged() override;
  void OnFontsReset() override { OnFontsChanged(); }
  void OnColorsChanged() override;
  void Reload(const CRect& view, const CRect& title) override;
  void Print(CDC* dc, int scale) override;
  void MoveView(const CRect& client, const CRect& title, int flag) override;
  void DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) override;
  void SetMarqueeSpeed(int speed) override { m_speed = speed; }
  BOOL Freeze(BOOL freeze) override;
  int GetSelectedSymbols(std::string& symbols) override;
  int OnDataNotify(int type, const void* payload) override;
  void OnKvsNotify(WPARAM, LPARAM) override {}

  // The rows against the pane's scroll bar (one grid: the monitor grid's; several: the first grid's).
  BOOL NeedsVScroll(int height) override;
  int GetLastRow() override { return GetRowCount() - 1; }
  int GetVisibleRows(int height) override;
  int GetFirstRow() override { return m_firstRow; }
  void SetFirstRow(int row) override;
  std::string GetRowSymbol(int row) override;

  // The rows in display order: how many, and the trade a row position shows (arrival order here).
  virtual int GetRowCount() { return static_cast<int>(m_trades.size()); }
  virtual int TradeAt(int position) { return position; }

  // ---- What the grids and tests read ----
  ZIVPaneWnd* GetPane() const { return m_pane; }
  const std::vector<Trade>& GetTrades() const { return m_trades; }
  int GetGridCount() const { return static_cast<int>(m_grids.size()); }
  CZIVTradeGrid* GetGrid(int index) const;
  int GetColumnCount() const { return static_cast<int>(m_codes.size()); }
  int GetColumnCode(int column) const;
  // The rows a grid shows (the first grid's visible rows).
  int RowsPerGrid();
  int GetSelected() const { return m_selected; }
  void Select(int trade);
  int GetSpeed() const { return m_speed; }
  BOOL IsFrozen() const { return m_frozen; }
  CFontRef GetFont() const;
  // Repaints the grids (not while frozen); the pane's repaint of a busy frame comes here once.
  void Repaint();

 protected:
  // Counts every change of the trades, so a view that orders them knows when to order them again.
  int GetTradesVersion() const { return m_version; }

  void BuildColumns();
  void LayOut(const CRect& view);
  // Takes a trade of a list symbol when its day volume changed; TRUE when it did.
  BOOL TakeTrade(const std::string& symbol, int entry, BOOL seed);
  Trade MakeTrade(const std::string& symbol, int entry, CStockKey& key) const;

  ZIVPaneWnd* m_pane = nullptr;
  std::vector<std::unique_ptr<CZIVTradeGrid>> m_grids;
  std::vector<int> m_codes;
  std::vector<Trade> m_trades;  // newest first
  std::map<std::string, int> m_lastVolume;
  CRect m_view;
  int m_selected = -1;
  int m_firstRow = 0;
  int m_speed = 3;
  BOOL m_frozen = FALSE;
  int m_version = 0;
};
