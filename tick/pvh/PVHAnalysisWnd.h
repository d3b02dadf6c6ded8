#pragma once
// CPVHAnalysisWnd: the tick pane's price analysis (kind 37): one row a price traded today or quoted in the best
// five, highest first, with the price and its quote level, the volume waiting in the quote, the volume traded, a
// bar of it split by the side each trade hit, its share of the day, the number of trades and their average. A
// follow button keeps the last price's row in the middle until the list is scrolled by hand; a double click on a
// price hands it to the order pane.

#include <memory>
#include <string>
#include <vector>

#include "tick/TickChildWnd.h"
#include "tick/pvh/PVHAnalysisRows.h"

class CFlatScrollbar;
class CImageList;
class CKVIconButton;

class CPVHAnalysisWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CPVHAnalysisWnd, CTickChildWnd)
  CPVHAnalysisWnd();
  ~CPVHAnalysisWnd() override;

  static constexpr int kKind = 37;
  static constexpr UINT kScrollBarId = 7606;
  static constexpr UINT kCmdFollow = 8987;
  static constexpr int kFollowImage = 8;
  static constexpr UINT kStrFollowTip = 43670;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnSettingsChanged() override;
  void OnPaneRefresh() override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;
  void DrawBackground(CDC* dc, int scale) override;
  // Symbol types 1, 6, 9, 12, 13, 16, 17, 18, 20 and 27; FALSE without a key.
  BOOL IsTypeSupported();
  // Whether the quote column and the level labels show for the symbol: a Hong Kong security leaves them out when
  // its extended attribute 15 is 1 or its attribute 8 names a whole number of levels other than 5.
  static BOOL ShowsQuoteColumn(const CStockKey* key);
  BOOL IsQuoteShown() const { return m_bShowQuote; }

  const CPVHAnalysisRows& GetRows() const { return m_rows; }
  // The columns in display order and their widths and gap as the last layout admitted them.
  const std::vector<UINT>& GetColumns() const { return m_arrColumns; }
  const CPVHAnalysisRows::Admission& GetAdmission() const { return m_admission; }
  BOOL IsFollowingLast() const { return m_bFollowLast; }
  CFlatScrollbar* GetScrollBar() const { return m_scroll.get(); }
  CKVIconButton* GetFollowButton() const { return m_btnFollow.get(); }
  // The price cell drawn at a point and its side code (6621 buy, 6622 sell; 0 for none); FALSE for no cell.
  BOOL HitTestPrice(CPoint point, int& price, UINT& side) const;
  // The price cells of the last paint: their rectangles, prices and side codes.
  struct PriceCell {
    CRect rect;
    int price = 0;
    UINT side = 0;
  };
  const std::vector<PriceCell>& GetPriceCells() const { return m_vecPriceCells; }
  // Hands the price at a point to the main frame's order pane (with checkOnly only asks); FALSE off a price.
  BOOL OfferPriceAt(CPoint point, BOOL checkOnly);
  // Lays the columns out and places the scroll position for the rows and the room there is now.
  void UpdateLayoutAndScroll();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDraw(CDC* dc) override;

 private:
  CStockKey* BindKey();
  CRect GetContentRect() const;
  void MeasureColumns(CDC* dc, int lastRow);
  // The column a display entry shows now: the quote's entry is the hidden one while the quote is left out.
  UINT ShownColumn(UINT id) const;
  void DrawPriceTable(CDC* dc, const CRect& paint);
  void DrawRow(CDC* dc, int row, int top, int barScale100);
  void OnVScroll(UINT code, int position);
  void Repaint();
  void RecolorScrollBar();
  int VisibleRows() const;

  CPVHAnalysisRows m_rows;
  std::vector<UINT> m_arrColumns;
  CPVHAnalysisRows::Admission m_admission;
  int m_nHeaderHeight = 0;
  int m_nRowHeight = 0;
  BOOL m_bFollowLast = TRUE;
  BOOL m_bShowQuote = TRUE;
  std::vector<PriceCell> m_vecPriceCells;
  std::unique_ptr<CFlatScrollbar> m_scroll;
  std::unique_ptr<CKVIconButton> m_btnFollow;
  std::unique_ptr<CImageList> m_images;
};
