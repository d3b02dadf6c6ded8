#pragma once
// CTickDerivedOrdersWnd: the derived orders of a futures contract as one row of four quote fields under their
// titles (quantity, price, price, quantity, bid side first). Other symbol types have no columns and show only
// the background. The table never scrolls: its scroll bar stays hidden and empty.

#include <memory>

#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"

class CDC;
class CFlatScrollbar;
class CStockKey;

class CTickDerivedOrdersWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickDerivedOrdersWnd, CTickChildWnd)
  CTickDerivedOrdersWnd();
  ~CTickDerivedOrdersWnd() override;

  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;

  // Takes the owner's key and picks the layout of its symbol type.
  void BindKey();
  void ResetWidths();
  // Runs the asked measurements (raise only) when there is a key and the layout has columns; TRUE when it did.
  BOOL RecalcWidths(BOOL titles, BOOL values);
  // The same measured on the DC the table is drawn into.
  BOOL RecalcWidths(BOOL titles, BOOL values, CDC* dc);
  // The scroll bar is cleared and hidden whatever the reason.
  void UpdateScrollBar(int reason);
  void OnVScroll(UINT code, int position);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

  int GetColumnCount() const { return kDerivedLayoutCounts[m_layout]; }
  int GetColumnField(int column) const { return kDerivedLayouts[m_layout][column]; }
  int GetColumnWidth(int column) const { return m_widths[column]; }
  // The title of a column's field (empty for other fields) and the text a value cell shows.
  static std::string GetFieldTitle(int field);
  std::string GetValueText(int field, int& textColor, int& backColor) const;
  // A text that fits stays; one too wide even for "9..." ("國..." for titles) becomes "...".
  static void FitTextOrDots(CDC* dc, std::string& text, const CRect& rect, BOOL numeric);
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const CRect& GetTitleRow() const { return m_titleRow; }
  const CRect& GetValueRow() const { return m_valueRow; }
  // The gap between columns and the left edge of a column in the centred rows.
  int GetGap() const;
  int GetColumnLeft(int column) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDraw(CDC* dc) override;
  void DrawTable(CDC* dc, const CRect& clip);
  void Layout();

 private:
  static constexpr int kDerivedLayouts[2][7] = {{}, {kFieldDerivedBidQty, kFieldDerivedBidPrice,
                                                     kFieldDerivedAskPrice, kFieldDerivedAskQty}};
  static constexpr int kDerivedLayoutCounts[2] = {0, 4};
  int m_layout = 0;
  int m_widths[7] = {};
  int m_style = 0;
  CRect m_inner;
  CRect m_titleRow;
  CRect m_valueArea;
  CRect m_valueRow;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
};
