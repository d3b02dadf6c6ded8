#pragma once
// CTickPVHWnd: the base of the tick pane's price-volume windows (the tables by price and by volume, the
// histogram beside the price axis). It owns the shown symbol's price bins (CTickPVHSessions) and keeps them
// current from the pane's notifications, and it owns the strip of zoom and data-source buttons the windows show
// at their right edge. Drawing is the derived windows'.

#include <array>
#include <memory>
#include <string>

#include "tick/TickChildWnd.h"
#include "tick/pvh/TickPVHSessions.h"

class CFlatScrollbar;
class CImageList;
class CBitmap;
class CKVIconButton;
class CKVTwoStateBtn;
class CToolTipCtrl;
struct SCROLLINFO;

// Where a scroll bar's code takes its position: a line, pageStep rows, the dragged thumb (thumbPosition when it
// is let go), kept within the range less the page.
int PVHScrollTarget(const SCROLLINFO& info, UINT code, int pageStep, int thumbPosition);

class CTickPVHWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickPVHWnd, CTickChildWnd)
  CTickPVHWnd();
  ~CTickPVHWnd() override;

  // The strip's controls from the bottom up, and the scroll bar above them.
  enum StripPart { kStripDays, kStripToday, kStripAll, kStripMore, kStripFewer, kStripScroll, kStripParts };
  using StripRects = std::array<CRect, kStripParts>;

  // ---- the tick window ----
  void OnSymbolChanged() override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  void RedrawNow() override;

  // ---- what the derived windows override ----
  virtual void LayoutButtons() {}
  virtual void GetButtonRects(StripRects& rects) { rects = StripRects{}; }
  // Symbol types 1-4, 6, 7, 9-20, 26 and 27 can be shown; FALSE without a key.
  virtual BOOL IsPVHSupported();
  virtual void UpdateScroll(BOOL recentre);
  virtual void UpdatePriceRange() {}

  // ---- the bins ----
  const CTickPVHSessions& GetSessions() const { return m_sessions; }
  // The last price (field 48) or -1.
  int GetLastPrice() const { return CTickPVHSessions::GetLastPrice(GetStockKey()); }
  BOOL IsCentred() const { return m_bCentred; }
  // The zoom buttons (kStripAll, kStripMore, kStripFewer); null for another part.
  CKVIconButton* GetButton(StripPart part) const;
  // The two-state data-source buttons (kStripDays, kStripToday), the source in force in state 1; null for another.
  CKVTwoStateBtn* GetSourceButton(StripPart part) const;
  // The strip's control of a part (a button or, for kStripScroll, null: the derived windows own the bar).
  CWnd* GetStripControl(StripPart part) const;

  // The settings' source and zoom into the bins and back; FALSE without the pane's settings.
  BOOL LoadFreqSetting();
  BOOL LoadZoomSetting();
  BOOL SaveFreqSetting();
  BOOL SaveZoomSetting();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The client less 1 pixel at top and bottom, 2 at the left (leftInset) and 2 at the right.
  CRect GetContentRect(int leftInset) const;
  // The strip's controls in the content rectangle: each 16 pixels square while the height left is more than 15,
  // the scroll bar above them when at least 20 pixels are left; a control without room gets an empty rectangle.
  StripRects GetStripLayout(int leftInset) const;
  // The drawing area: the content rectangle less the strip and a gap before it.
  CRect GetDrawArea(int leftInset, int gap) const;
  // Moves the buttons (and a scroll bar) to their rectangles, hiding those without room.
  void PlaceStrip(const StripRects& rects, CWnd* scroll);
  // The strip's scroll bar (id 7606) in the colour style in force; FALSE when it cannot be made.
  BOOL CreateScrollBar();
  CFlatScrollbar* GetStripScrollBar() const { return m_scroll.get(); }
  void RecolorScrollBar();
  // The windows' symbol change: the bins anew for a supported symbol type, none for another; the scroll bar's
  // colours; a repaint.
  void ChangeSymbolIfSupported();
  // Prints the buttons and the scroll bar at their GetButtonRects rectangles, scale times larger.
  void PrintStrip(CDC* dc, int scale, CFlatScrollbar* scroll);
  // The text of string 39122 and the window's name below it, at the area's top left.
  void DrawUnsupported(CDC* dc, const CRect& area, UINT nameId);
  // The closed-market caption over the area when the symbol's exchange has ended its day or the Taiwan market
  // has closed inside trading time; FALSE (nothing drawn) otherwise.
  BOOL DrawMarketClosed(CDC* dc, const CRect& area);

  // The rebuild after a change: shown bins, zoom (reset: back to all rows, saved), scroll, price range.
  void Rebuild(BOOL zoomReset, BOOL recentre);
  // A repaint: deferred through the pane while it defers, else the window invalidated.
  virtual void Repaint();
  // A zoom level or source the user chose marks the pane's page modified.
  virtual void MarkPageModified();
  // The daily data the source in use needs.
  virtual void RequestDailyData();
  void UpdateFreqButtons();
  void ResetAll();
  // Hidden (flag 0): the zoom saved, FALSE. Shown: the frequency and zoom settings read anew and the window reset,
  // TRUE.
  BOOL ResetForActivate(int flag);

  CTickPVHSessions m_sessions;
  BOOL m_bCentred = FALSE;

 private:
  void OnZoomCommand(UINT id);
  void OnFreqCommand(UINT id);
  void FocusPane();
  // A strip of two pictures of the button bitmap's image for a source button, null without the bitmap.
  std::unique_ptr<CBitmap> MakeSourcePictures(int image) const;

  std::array<std::unique_ptr<CKVIconButton>, kStripScroll> m_buttons;
  // The source buttons, in StripPart order, with their strips of two pictures (plain, and framed for the state 1).
  std::array<std::unique_ptr<CKVTwoStateBtn>, kStripAll> m_sourceButtons;
  std::array<std::unique_ptr<CBitmap>, kStripAll> m_sourcePictures;
  std::unique_ptr<CToolTipCtrl> m_sourceTips;
  std::unique_ptr<CImageList> m_images;
  std::unique_ptr<CFlatScrollbar> m_scroll;
  static constexpr int kNoLimit = static_cast<int>(0x80000000u);
  std::array<int, 2> m_nLastLimit{kNoLimit, kNoLimit};
};
