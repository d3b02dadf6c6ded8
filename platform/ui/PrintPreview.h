#pragma once
// CPrintPreviewWnd: the print preview that covers its owner's client area. A tool bar row holds the zoom combo
// (ten zoom states), print, close, print set-up and a latched button; below it the document's pages, drawn by
// their owner into a preview DC, show one at a time at the chosen zoom. A left click on a page zooms in, a right
// click zooms out; in the page mode (state 0) the vertical scroll steps through the pages.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/PrintDC.h"
#include "platform/ui/Wnd.h"

class CButton;
class CComboBox;

constexpr int kPreviewZoomCombo = 8434;
constexpr int kPreviewSetupButton = 8435;
constexpr int kPreviewLatchedButton = 8437;
constexpr int kPreviewPrintButton = 58116;
constexpr int kPreviewCloseButton = 0xE300;
constexpr int kPreviewToolBarHeight = 30;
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
  // The rectangle of the current page in client coordinates.
  CRect GetPageRect() const;
  // The tool bar's zoom combo and its button of the id (null for another id).
  CComboBox* GetZoomCombo() const { return m_zoom.get(); }
  CButton* GetButton(int id) const;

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
  void ClampScroll();

  IPrintPreviewSource* m_source = nullptr;
  PreviewTexts m_texts;
  std::unique_ptr<CComboBox> m_zoom;
  std::vector<std::unique_ptr<CButton>> m_buttons;
  std::unique_ptr<CPrintDC> m_dc;
  int m_state = kPreviewPageMode;
  int m_page = 0;
  CPoint m_scroll;
};
