#pragma once
// CTickPVHTableWnd: the tick pane's table of the day's volume at each price (kind 4), highest price first, as
// newspaper columns: as many groups of a price and a volume column as fit the width, the rows running on from
// the foot of one group to the head of the next, with a flat scroll bar and the zoom and source buttons at the
// right edge and a tip per row. CTickPVHTableWnd1 (kind 21) is the same table in volume order, largest first.

#include <memory>
#include <string>
#include <vector>

#include "tick/pvh/TickPVHWnd.h"

class CFlatScrollbar;
class CToolTipCtrl;

class CTickPVHTableWnd : public CTickPVHWnd {
  DECLARE_DYNCREATE(CTickPVHTableWnd, CTickPVHWnd)
  CTickPVHTableWnd();
  ~CTickPVHTableWnd() override;

  // The measures of one drawing, in pixels.
  struct Layout {
    CRect area;
    int priceWidth = 0;
    int volumeWidth = 0;
    int headerHeight = 0;
    int rowHeight = 0;
    int groups = 0;
    int rowsPerGroup = 0;
    int gap = 0;
    int spacing = 2;
  };
  // The colour indexes of a row: the price cell's background and text, the volume's text.
  struct RowLook {
    int priceBack = 0;
    int priceText = 0;
    int volumeText = 0;
  };

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void DrawBackground(CDC* dc, int scale) override;
  void LayoutButtons() override;
  void GetButtonRects(StripRects& rects) override;
  void UpdateScroll(BOOL recentre) override;

  // FALSE without the pane's settings or fonts. A null DC measures on a memory DC.
  BOOL CalcLayout(CDC* dc, Layout& layout);
  // The texts of the bin a row shows (row 0 is the table's first row); FALSE outside the bins or without a key.
  BOOL GetRowTexts(int row, std::string& price, std::string& volume) const;
  // The colours of the bin a row shows.
  RowLook GetRowLook(int row) const;
  // The row tip text of the bin a row shows.
  std::string GetRowTip(int row) const;
  // The first row that puts the last price's bin in the middle of a capacity of rows.
  int GetCentredTopRow(int capacity);
  // The bin index (in the sessions' reading order) a row shows.
  virtual int RowBin(int row) const;
  CFlatScrollbar* GetScrollBar() const { return GetStripScrollBar(); }
  // The rows drawn last, each with its rectangle (price cell's left to volume cell's right) and tip.
  struct DrawnRow {
    int row = 0;
    CRect rect;
  };
  const std::vector<DrawnRow>& GetDrawnRows() const { return m_drawn; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;
  virtual void DrawTable(CDC* dc, const CRect& paint);
  // Whether the end-of-day caption stands in place of the table after the close.
  virtual BOOL ShowsMarketClosed() const { return TRUE; }

 private:
  void DrawContent(CDC* dc, const CRect& paint);
  void MeasureRows(CDC* dc, Layout& layout);
  void DrawHeader(CDC* dc, const CRect& price, const CRect& volume);
  void DrawRow(CDC* dc, const CRect& price, const CRect& volume, int row);
  void OnVScroll(UINT code, int position);

  std::unique_ptr<CToolTipCtrl> m_tips;
  std::vector<DrawnRow> m_drawn;
};

class CTickPVHTableWnd1 : public CTickPVHTableWnd {
  DECLARE_DYNCREATE(CTickPVHTableWnd1, CTickPVHTableWnd)
  CTickPVHTableWnd1();
  int RowBin(int row) const override { return row; }
};
