#pragma once
// CTickQuoteHKModule_1Wnd: the Hong Kong page's quote list, 22 labelled values of the page's symbol (price,
// change, volume, the day's and the 10- and 20-day averages, ratios, tick sizes and the server's texts) in a tab
// frame, with a flat scroll bar when the window is too low for all of them.

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "tick/TickNoToolChildWnd.h"

class CFlatScrollbar;
class CStockKey;

class CTickQuoteHKModule_1Wnd : public CTickNoToolChildWnd {
  DECLARE_DYNCREATE(CTickQuoteHKModule_1Wnd, CTickNoToolChildWnd)
  CTickQuoteHKModule_1Wnd();
  ~CTickQuoteHKModule_1Wnd() override;

  static constexpr int kRowCount = 22;
  static constexpr UINT kStrFirstLabel = 42101;
  static constexpr UINT kScrollBarId = 9687;
  static constexpr int kScrollBarWidth = 16;

  // One row's text and the number the value's colour is judged by.
  struct Row {
    std::string text;
    int number = 0;
  };
  // The 22 rows of a key, as the list shows them; an empty table without a key.
  static std::unordered_map<int, Row> BuildRows(const CStockKey* key);
  // The average of the last n closes: with the day's price standing for the newest when the day is not among the
  // stored closes yet; "--" when a close is missing.
  static std::string FormatAverage(const CStockKey* key, int days);
  // Where a scroll code moves the first row shown, visible rows fitting.
  static int ScrollTarget(UINT code, int first, int visible, int position);

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // Reads the rows again from the key.
  void RebuildRows();
  const Row* GetRow(int row) const;
  int GetFirstRow() const { return m_firstRow; }
  int GetVisibleRows() const { return m_visibleRows; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  // The height of one row: the larger font's height plus one.
  int GetLineHeight() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  BOOL IsBareFullScreen() const;
  BOOL NeedsScrollBar() const;
  // Shows, places and sets up the scroll bar, or hides it and shows the list from its first row.
  void UpdateScrollBar(const CRect& client);
  void OnVScroll(UINT code, int position);
  // Rows and frame into the DC over the client rectangle.
  void DrawRows(CDC* dc, const CRect& client);
  void AskDailyCloses();
  // Rebuilds and repaints on the notifications the page's flags let through.
  BOOL TakesNotify(int type) const;

  std::unordered_map<int, Row> m_rows;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  int m_firstRow = 0;
  int m_visibleRows = 0;
};
