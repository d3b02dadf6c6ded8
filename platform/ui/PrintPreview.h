#pragma once
// CPrintPreviewWnd: the print preview that covers its owner's client area. A tool bar row holds the zoom combo
// (ten zoom states), print, close, print set-up and the latched two-page button, with their pictures; below it
// the document's pages, drawn by their owner into a preview DC. The page mode (state 0) shows two pages side by
// side while the latched button is down (one when it is up) and its vertical scroll bar steps through the
// pages; the magnified states show one page with both scroll bars. Over a page the cursor is a magnifier (an
// arrow at the most magnified state); a left click on a page zooms in, a right click zooms out.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Wnd.h"

class CComboBox;
class CFlatScrollbar;
class CImageList;
class CKVIconButton;

constexpr int kPreviewZoomCombo = 8434;
constexpr int kPreviewSetupButton = 8435;
constexpr int kPreviewLatchedButton = 8437;
constexpr int kPreviewPrintButton = 58116;
constexpr int kPreviewCloseButton = 0xE300;
constexpr int kPreviewToolBarHeight = 30;
// The tool bar's pictures (16 by 16 on the mask colour: print, two pages, print set-up) and the magnifier cursor.
constexpr UINT kPreviewToolBitmap = 1006;
constexpr int kPreviewToolImageSize = 16;
constexpr COLORREF kPreviewToolMask = 0x00C0C0C0;
constexpr int kPreviewPrintImage = 0;
constexpr int kPreviewPagesImage = 1;
constexpr int kPreviewSetupImage = 2;
constexpr int kPreviewMagnifierCursor = 30978;
// The scroll bars' thickness and their control ids.
constexpr int kPreviewScrollBarSize = 16;
constexpr int kPreviewVScrollId = 8438;
constexpr int kPreviewHScrollId = 8439;
constexpr int kPreviewZoomStates = 10;
// The state of the page mode, and the most and the least magnified states.
constexpr int kPreviewPageMode = 0;
constexpr int kPreviewMostZoomed = 8;
constexpr int kPreviewLeastZoomed = 9;

// The zoom states: the ratio of the page on screen to its size at 100 %, and their combo items.
struct PreviewZoom {
  // 9: 25 %, 0: 50 % (page mode), 1: 75 %, 2: 100 %, 3: 125 %, 4: 150 %, 5: 200 %, 6: 300 %, 7: 400 %, 8: 500 %.
  static void Ratio(int state, int* num, int* den);
  static int ComboItem(int state) { return (state + 1) % kPreviewZoomStates; }
  static int StateOfItem(int item) { return (item + kPreviewZoomStates - 1) % kPreviewZoomStates; }
  // One step more (9 -> 0 -> 1 ...) or less magnified, never past state 8 or state 9.
  static int In(int state) { return state == kPreviewMostZoomed ? state : (state + 1) % kPreviewZoomStates; }
  static int Out(int state) {
    return state == kPreviewLeastZoomed ? state : (state + kPreviewZoomStates - 1) % kPreviewZoomStates;
  }
};

// What the preview asks of the document it shows.
class IPrintPreviewSource {
 public:
  virtual ~IPrintPreviewSource() = default;
  // Draws every page into the preview DC (StartDoc to EndDoc); FALSE when there is nothing to show.
  virtual BOOL RenderPreview(CPrintDC* dc) = 0;
  virtual void OnPreviewPrint() = 0;
  virtual void OnPreviewSetup() = 0;
  virtual void OnPreviewClose() = 0;
};

// The texts of the preview: the ten zoom items in combo order and the print, close and set-up captions.
struct PreviewTexts {
  std::vector<std::string> zoomItems;
  std::string print;
  std::string close;
  std::string setup;
};

class CPrintPreviewWnd : public CWnd {
 public:
  CPrintPreviewWnd();
  ~CPrintPreviewWnd() override;

  // Covers the parent's client area and renders the pages; FALSE (nothing made) when a control cannot be made
  // or the printer lends no page.
  BOOL CreatePreview(CWnd* parent, IPrintPreviewSource* source, const PreviewTexts& texts);
  // Draws the pages again (after the print set-up changed the printer's defaults).
  BOOL Refresh();

  int GetZoomState() const { return m_state; }
  // The zoom state as the combo chose it; centre: the client point to keep in view, null for none.
  void SetZoomState(int state, const CPoint* centre = nullptr);
  int GetComboItem() const;
  int GetPageCount() const;
  int GetCurrentPage() const { return m_page; }
  // The rectangle of the current page in client coordinates; slot 1: the page beside it in the two-page mode
  // (empty when none shows there).
  CRect GetPageRect(int slot = 0) const;
  // The pages shown side by side in the page mode: 2 while the latched button is down, else 1.
  int GetPagesShown() const;
  // The cursor over a client point: the magnifier over a page unless at the most magnified state, else the
  // arrow.
  HCURSOR GetCursorAt(CPoint point) const;
  // The tool bar's zoom combo, its button of the id (null for another id) and the scroll bars.
  CComboBox* GetZoomCombo() const { return m_zoom.get(); }
  CKVIconButton* GetButton(int id) const;
  CFlatScrollbar* GetScrollBar(BOOL horizontal) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnVScroll(UINT code, int pos);
  void OnHScroll(UINT code, int pos);
  CSize ScaledPageSize() const;
  // The client area below the tool bar, less the scroll bars shown.
  CRect PageArea() const;
  void ClampScroll();
  // Shows, places and sets the scroll bars for the state.
  void UpdateScrollBars();
  // The slot of the page under a point (0 or 1); -1 off the pages.
  int PageSlotAt(CPoint point) const;

  IPrintPreviewSource* m_source = nullptr;
  PreviewTexts m_texts;
  std::unique_ptr<CComboBox> m_zoom;
  std::unique_ptr<CImageList> m_images;
  std::vector<std::unique_ptr<CKVIconButton>> m_buttons;
  std::unique_ptr<CFlatScrollbar> m_vbar;
  std::unique_ptr<CFlatScrollbar> m_hbar;
  std::unique_ptr<CPrintDC> m_dc;
  int m_state = kPreviewPageMode;
  int m_page = 0;
  CPoint m_scroll;
};
