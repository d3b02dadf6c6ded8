#pragma once
// CTickBestBuySellExWnd2: the five best levels with their volume bars, in one column (view 3: a head row, the
// asks from the fifth down to the best, the bids from the best to the fifth, and a row of the bids' total) or
// in two columns side by side (view 4: the bid and ask sides of each level on one row under a head row). It keeps
// the ten-level board's button, scroll bar and view, and adds a tip on the button that names the other view.
// Its volume columns never get narrower while the window lives, so the prices do not jump as volumes change.

#include <memory>
#include <string>

#include "tick/TickBestBuySellExWnd.h"

class CToolTipCtrl;

// The tick pane's kind that shows this board.
constexpr int kTickKindBestBuySellBars = 30;
// The least width of a bar column, the room at the prices' outer sides, the first gap and the fallback's gap.
constexpr int kEx2MinBar = 20;
constexpr int kEx2PriceRoom = 10;
constexpr int kEx2FirstGap = 10;
constexpr int kEx2TextGap = 5;
// A gap wider than this lets the bars reach into it by the gap less kEx2PriceRoom.
constexpr int kEx2ReachGap = 15;
constexpr int kEx2RangeSingle = 12;
constexpr int kEx2RangeDouble = 5;

class CTickBestBuySellExWnd2 : public CTickBestBuySellExWnd {
  DECLARE_DYNCREATE(CTickBestBuySellExWnd2, CTickBestBuySellExWnd)
  CTickBestBuySellExWnd2();
  ~CTickBestBuySellExWnd2() override;

  // Its view (3 or 4) for symbol types 1, 6, 9, 12 and 16; 0 for the others.
  BOOL GetBoardKind(const CStockKey* key, int& kind) override;
  void MeasureBarWidths(CDC* dc) override;
  // Narrows both bars a pixel at a time until the columns, their gaps and the prices' room fit (view 4 has three
  // gaps, view 3 two and one price column); both become 0 when they run out; the gap takes what is left.
  int FitBarsToWidth(int left, int top, int right, int bottom, int& gap) override;
  void DrawSingleColumn(CDC* dc, const CRect& rect) override;
  void DrawTwoColumns(CDC* dc, const CRect& rect) override;
  CRect CalcTableRect() override;
  int GetScrollRangeMax() const override;
  void OnActivateChild(int flag) override;

  // What the tests read of the last paint: whether it drew bars, and the widest volume column so far.
  BOOL DrewBars() const { return m_drewBars ? TRUE : FALSE; }
  int GetLargestVolumeWidth() const { return m_largestVolume; }
  // The tip the view button shows now.
  std::string GetViewTip() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnViewButton() override;

 private:
  // Measures the columns for the view, fits them and draws its rows with bars or, when bars cannot show, with
  // their texts only.
  void DrawBarTable(CDC* dc, const CRect& rect, bool single);
  void DrawBarRows(CDC* dc, const CRect& rect, bool single, int gap);
  void DrawTextRows(CDC* dc, const CRect& rect, bool single, int gap);
  // The row's top for row index i after the scroll position; rows above the table are skipped by the callers.
  int RowTop(const CRect& rect, int row, int height) const;
  void DrawHeadText(CDC* dc, const CRect& cell);
  void RegisterTip();

  int m_largestVolume = 0;
  bool m_drewBars = false;
  std::string m_tipView3;
  std::string m_tipView4;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};
