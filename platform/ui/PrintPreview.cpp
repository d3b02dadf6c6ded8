/*
 * Presents a document as page bitmaps in a child window and turns clicks, combo picks and scroll
 * messages into three values: the zoom state, the current page and the scroll offset.
 * CreatePreview makes the window, whose OnCreate builds the controls, then Refresh has the source
 * draw its pages into a new CPrintDC. Zooming and scrolling share one route: change the values,
 * call UpdateScrollBars, which also clamps the offset, then Invalidate. GetPageRect derives a
 * page's place from those values, and painting, hit testing and zooming all use it, so what is
 * clicked matches what is drawn.
 */
#include "platform/ui/PrintPreview.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr WORD kComboSelEndOk = 9;  // CBN_SELENDOK
constexpr UINT kScrollTop = 6;      // SB_TOP
constexpr UINT kScrollBottom = 7;   // SB_BOTTOM
constexpr int kPreviewScreenDpi = 96;
constexpr int kPageMargin = 8;
constexpr COLORREF kPreviewBackground = RGB(128, 128, 128);
constexpr COLORREF kPreviewBar = RGB(240, 240, 240);
constexpr COLORREF kPreviewSeparator = RGB(160, 160, 160);

struct ZoomRatio {
  int num;
  int den;
};
// By state: 0 is the page mode at a half, 9 the least magnified at a quarter.
constexpr ZoomRatio kZoomRatios[kPreviewZoomStates] = {{5, 10}, {75, 100}, {1, 1}, {125, 100}, {15, 10},
                                                       {2, 1},  {3, 1},    {4, 1}, {5, 1},     {25, 100}};

// The tool bar's controls, left to right.
constexpr CRect kComboRect(4, 4, 124, 26);
// OnCreate places the buttons by these rectangles and OnPaint takes its separator positions from
// them, so moving a button moves its separators too. Their bottom, 27, has to stay above
// kPreviewToolBarHeight, 30, where the page area begins.
constexpr CRect kPrintRect(130, 3, 200, 27);
constexpr CRect kCloseRect(206, 3, 276, 27);
constexpr CRect kSetupRect(282, 3, 352, 27);
constexpr CRect kLatchedRect(358, 3, 384, 27);

// A tool button with its picture on the left and its caption beside it.
class PreviewToolButton : public CKVIconButton {
 public:
  explicit PreviewToolButton(bool withCaption) : m_withCaption(withCaption) {}

 protected:
  void DrawButton(CDC& dc, const CRect& client) override {
    if (!m_withCaption) {
      CKVIconButton::DrawButton(dc, client);
      return;
    }
    // The picture gets a square as wide as the button is high: the 70 by 24 print button gives it
    // 24 pixels and leaves 46 for the caption. The caption's part is filled here because the base
    // class is handed the square alone.
    const CRect picture(client.left, client.top, client.left + client.Height(), client.bottom);
    CKVIconButton::DrawButton(dc, picture);
    const CRect text(picture.right, client.top, client.right, client.bottom);
    dc.FillSolidRect(text, GetSysColor(COLOR_BTNFACE));
    CRect caption = text;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc.DrawText(GetWindowText(), &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }

 private:
  bool m_withCaption;
};

}  // namespace

void PreviewZoom::Ratio(int state, int* num, int* den) {
  // A state outside 0 to 9 takes the ratio at the nearer end, so 12 reads as state 9, a quarter;
  // the index never leaves the table.
  const ZoomRatio& ratio = kZoomRatios[std::clamp(state, 0, kPreviewZoomStates - 1)];
  *num = ratio.num;
  *den = ratio.den;
}

CPrintPreviewWnd::CPrintPreviewWnd() = default;
CPrintPreviewWnd::~CPrintPreviewWnd() = default;

BOOL CPrintPreviewWnd::CreatePreview(CWnd* parent, IPrintPreviewSource* source, const PreviewTexts& texts) {
  // Stored before Create, because Create runs OnCreate, which reads m_texts for the combo items
  // and captions. The source stays the caller's and has to live as long as the preview can call
  // it.
  m_source = source;
  m_texts = texts;
  CRect rect;
  if (parent != nullptr) parent->GetClientRect(&rect);
  const DWORD style = (parent != nullptr ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
  if (!Create("VESKAPreview", "Preview", style, rect, parent, 0)) return FALSE;
  // A window without pages is of no use, so it is taken down again and the caller sees the same
  // FALSE as for a failed Create.
  if (!Refresh()) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

int CPrintPreviewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  m_zoom = std::make_unique<CComboBox>();
  DlgItemTemplate combo{DlgItemTemplate::Kind::ComboBox, kPreviewZoomCombo, std::string(), kComboRect,
                        CBS_DROPDOWNLIST};
  if (!m_zoom->CreateFromTemplate(combo, this)) return -1;
  for (const std::string& item : m_texts.zoomItems) m_zoom->AddString(item);
  m_zoom->SetCurSel(PreviewZoom::ComboItem(m_state));
  m_images = std::make_unique<CImageList>();
  // Without the picture file the buttons show their captions.
  if (!m_images->Create(GetResBitmapPath(kPreviewToolBitmap), kPreviewToolImageSize, kPreviewToolMask))
    m_images.reset();
  const struct {
    int id;
    const std::string* text;
    CRect rect;
    int image;
  } buttons[] = {{kPreviewPrintButton, &m_texts.print, kPrintRect, kPreviewPrintImage},
                 {kPreviewCloseButton, &m_texts.close, kCloseRect, -1},
                 {kPreviewSetupButton, &m_texts.setup, kSetupRect, kPreviewSetupImage},
                 {kPreviewLatchedButton, nullptr, kLatchedRect, kPreviewPagesImage}};
  for (const auto& spec : buttons) {
    // Without its picture a button shows its caption alone.
    const bool withCaption = spec.text != nullptr && spec.image >= 0 && m_images != nullptr;
    auto button = std::make_unique<PreviewToolButton>(withCaption);
    if (!button->Create(spec.text != nullptr ? *spec.text : std::string(), WS_CHILD | WS_VISIBLE, spec.rect, this,
                        static_cast<UINT>(spec.id)))
      return -1;
    if (spec.image >= 0 && m_images) button->SetIcon(m_images.get(), spec.image);
    // The latched button starts down: two pages side by side.
    if (spec.id == kPreviewLatchedButton) button->SetCheck(1);
    m_buttons.push_back(std::move(button));
  }
  m_vbar = std::make_unique<CFlatScrollbar>();
  m_hbar = std::make_unique<CFlatScrollbar>();
  if (!m_vbar->Create(WS_CHILD, CRect(0, 0, kPreviewScrollBarSize, 100), this, kPreviewVScrollId) ||
      !m_hbar->Create(WS_CHILD, CRect(0, 0, 100, kPreviewScrollBarSize), this, kPreviewHScrollId))
    return -1;
  m_hbar->SetHorizontal(TRUE);
  return 0;
}

BOOL CPrintPreviewWnd::Refresh() {
  // The pages go into a DC of their own, which replaces m_dc only once rendering has succeeded
  // with at least one page. On failure the old pages stay on show.
  auto dc = std::make_unique<CPrintDC>();
  if (m_source == nullptr || !dc->CreatePreviewDC(AppPrinterDefaults(), kPreviewScreenDpi)) return FALSE;
  if (!m_source->RenderPreview(dc.get()) || dc->GetPreviewPageCount() == 0) return FALSE;
  m_dc = std::move(dc);
  // The new rendering may have fewer pages: on index 7 with 4 pages left, the preview moves to
  // index 3. GetPageCount reads m_dc, so the new DC has to be in place first.
  m_page = std::clamp(m_page, 0, GetPageCount() - 1);
  UpdateScrollBars();
  Invalidate();
  return TRUE;
}

CFlatScrollbar* CPrintPreviewWnd::GetScrollBar(BOOL horizontal) const {
  return horizontal ? m_hbar.get() : m_vbar.get();
}

int CPrintPreviewWnd::GetPagesShown() const {
  const CKVIconButton* latched = GetButton(kPreviewLatchedButton);
  return latched != nullptr && latched->GetCheck() != 0 ? 2 : 1;
}

CKVIconButton* CPrintPreviewWnd::GetButton(int id) const {
  for (const auto& button : m_buttons)
    if (button->GetDlgCtrlID() == id) return button.get();
  return nullptr;
}

int CPrintPreviewWnd::GetPageCount() const { return m_dc ? m_dc->GetPreviewPageCount() : 0; }

int CPrintPreviewWnd::GetComboItem() const { return m_zoom ? m_zoom->GetCurSel() : CB_ERR; }

CSize CPrintPreviewWnd::ScaledPageSize() const {
  if (!m_dc) return CSize(0, 0);
  const CSize page = m_dc->GetPreviewPageSize();
  int num = 1;
  int den = 1;
  PreviewZoom::Ratio(m_state, &num, &den);
  // Multiplies before dividing to keep whole pixels exact, dropping the fraction: a page of 794 by
  // 1123 becomes 397 by 561 at 5/10 and 198 by 280 at 25/100.
  return CSize(page.cx * num / den, page.cy * num / den);
}

CRect CPrintPreviewWnd::PageArea() const {
  CRect area;
  GetClientRect(&area);
  area.top += kPreviewToolBarHeight;
  // The area follows which bars are visible at this moment, so code that shows or hides a bar has
  // to do so before it asks for the area.
  if (m_vbar && m_vbar->IsWindowVisible()) area.right -= kPreviewScrollBarSize;
  if (m_hbar && m_hbar->IsWindowVisible()) area.bottom -= kPreviewScrollBarSize;
  return area;
}

CRect CPrintPreviewWnd::GetPageRect(int slot) const {
  const CRect area = PageArea();
  const CSize size = ScaledPageSize();
  if (m_state == kPreviewPageMode) {
    // The page mode centres the pages: one in the window, or two, each in its half of it.
    const int pages = GetPagesShown();
    if (slot >= pages || m_page + slot >= GetPageCount()) return CRect();
    // The two halves share the middle margin. In an area 1000 wide, width is (1000 - 8) / 2 + 8 =
    // 504, and pages 397 wide stand at 53 and, one step of 496 further, at 549, leaving 53 and 54
    // pixels outside them.
    const int width = pages == 2 ? (area.Width() - kPageMargin) / 2 + kPageMargin : area.Width();
    const int left = area.left + std::max(kPageMargin, (width - size.cx) / 2) + slot * (width - kPageMargin);
    const int top = area.top + std::max(kPageMargin, (area.Height() - size.cy) / 2);
    return CRect(left, top, left + size.cx, top + size.cy);
  }
  if (slot != 0) return CRect();
  // The offset moves the page against the scrolling, so m_scroll.x = 0 puts its left edge one
  // margin inside the area. The rectangle may reach beyond the area; PageSlotAt and OnPaint each
  // limit it themselves.
  const int left = area.left + kPageMargin - m_scroll.x;
  const int top = area.top + kPageMargin - m_scroll.y;
  return CRect(left, top, left + size.cx, top + size.cy);
}

int CPrintPreviewWnd::PageSlotAt(CPoint point) const {
  // Tested first, since a scrolled page's rectangle can run on under the tool bar or the scroll
  // bars, where a click is not meant for the page.
  if (!PageArea().PtInRect(point)) return -1;
  for (int slot = 0; slot < 2; ++slot)
    if (GetPageRect(slot).PtInRect(point)) return slot;
  return -1;
}

HCURSOR CPrintPreviewWnd::GetCursorAt(CPoint point) const {
  if (PageSlotAt(point) >= 0 && m_state != kPreviewMostZoomed) {
    // When the magnifier cannot be loaded, the arrow below serves over pages as well.
    if (HCURSOR magnifier = LoadCursorResource(kPreviewMagnifierCursor)) return magnifier;
  }
  return LoadCursor(nullptr, IDC_ARROW);
}

void CPrintPreviewWnd::ClampScroll() {
  if (m_state == kPreviewPageMode) {
    m_scroll = CPoint(0, 0);
    return;
  }
  // With a page 794 wide and an area of 600 the offset ends at 794 + 16 - 600 = 210, which leaves
  // the right margin showing. A page that fits gets a limit of 0, so it stays at the top left
  // margin instead of being centred.
  const CRect area = PageArea();
  const CSize size = ScaledPageSize();
  // The scroll size is the page plus a margin on each side.
  const int maxX = std::max(0, size.cx + 2 * kPageMargin - area.Width());
  const int maxY = std::max(0, size.cy + 2 * kPageMargin - area.Height());
  m_scroll.x = std::clamp(m_scroll.x, 0, maxX);
  m_scroll.y = std::clamp(m_scroll.y, 0, maxY);
}

void CPrintPreviewWnd::UpdateScrollBars() {
  if (!m_vbar || !m_hbar) return;
  CRect client;
  GetClientRect(&client);
  const bool zoomed = m_state != kPreviewPageMode;
  // The page mode pages with the vertical bar alone; the magnified states scroll the page both ways.
  m_vbar->ShowWindow(SW_SHOW);
  m_hbar->ShowWindow(zoomed ? SW_SHOW : SW_HIDE);
  const int bottom = zoomed ? client.bottom - kPreviewScrollBarSize : client.bottom;
  m_vbar->MoveWindow(client.right - kPreviewScrollBarSize, kPreviewToolBarHeight, kPreviewScrollBarSize,
                     std::max(bottom - kPreviewToolBarHeight, 0));
  m_hbar->MoveWindow(client.left, client.bottom - kPreviewScrollBarSize,
                     std::max(client.Width() - kPreviewScrollBarSize, 0), kPreviewScrollBarSize);
  // Has to come after the ShowWindow calls, as PageArea counts the visible bars, and before the
  // positions are set, so the bars are given an offset that is in range.
  ClampScroll();
  if (!zoomed) {
    m_vbar->SetScrollRange(0, std::max(GetPageCount() - 1, 0), FALSE);
    m_vbar->SetPageSize(1, FALSE);
    m_vbar->SetScrollPos(m_page);
    return;
  }
  const CRect area = PageArea();
  const CSize size = ScaledPageSize();
  // The range covers the page with both margins and the thumb stands for the visible part. A page
  // 1123 high gives 0 to 1138; with 500 visible, the last position by the Win32 rule is 1138 - 500
  // + 1 = 639, the same limit ClampScroll sets.
  m_vbar->SetScrollRange(0, size.cy + 2 * kPageMargin - 1, FALSE);
  m_vbar->SetPageSize(std::max<int>(area.Height(), 1), FALSE);
  m_vbar->SetScrollPos(m_scroll.y);
  m_hbar->SetScrollRange(0, size.cx + 2 * kPageMargin - 1, FALSE);
  m_hbar->SetPageSize(std::max<int>(area.Width(), 1), FALSE);
  m_hbar->SetScrollPos(m_scroll.x);
}

void CPrintPreviewWnd::SetZoomState(int state, const CPoint* centre) {
  if (state < 0 || state >= kPreviewZoomStates) return;
  // Taken while m_state still holds the old zoom; after the change the rectangle would no longer
  // say which part of the page lay under the centre.
  const CRect before = GetPageRect();
  // The page point under the centre stays under it, as a magnifier would.
  double fx = 0.5;
  double fy = 0.5;
  if (centre != nullptr && before.Width() > 0 && before.Height() > 0) {
    fx = static_cast<double>(centre->x - before.left) / before.Width();
    fy = static_cast<double>(centre->y - before.top) / before.Height();
  }
  m_state = state;
  if (m_zoom) m_zoom->SetCurSel(PreviewZoom::ComboItem(state));
  // Example: a click at x = 150 on a page from 50 to 450 gives fx 0.25. If the page becomes 600
  // wide, m_scroll.x is 8 + 150 - 150 = 8, the page starts at 0 and its quarter point is at 150
  // again. The vertical sum adds the tool bar's height because the area starts below it.
  // UpdateScrollBars may then pull the offset back into range. Without a centre the old offset is
  // kept and clamped.
  if (state != kPreviewPageMode && centre != nullptr) {
    const CSize size = ScaledPageSize();
    m_scroll.x = kPageMargin + static_cast<int>(fx * size.cx) - centre->x;
    m_scroll.y = kPageMargin + kPreviewToolBarHeight + static_cast<int>(fy * size.cy) - centre->y;
  }
  UpdateScrollBars();
  Invalidate();
}

void CPrintPreviewWnd::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  const int slot = PageSlotAt(point);
  if (slot < 0) return;
  // From state 9 this leads to 0, so a click on the quarter-size page brings the page mode back.
  const int next = PreviewZoom::In(m_state);
  if (next == m_state) return;
  // The page beside the current one becomes the page to magnify, at the point clicked on it.
  if (slot == 1) {
    // SetZoomState measures from slot 0, so the point is shifted by the distance between the slots
    // onto the same spot there. Both rectangles are read before m_page moves on, since slot 1 is
    // empty once the last page is the current one.
    const CRect beside = GetPageRect(1);
    point.x -= beside.left - GetPageRect(0).left;
    m_page += 1;
  }
  SetZoomState(next, &point);
}

void CPrintPreviewWnd::OnRButtonDown(UINT flags, CPoint point) {
  CWnd::OnRButtonDown(flags, point);
  if (PageSlotAt(point) < 0) return;
  // From the page mode this leads to state 9, the single page at a quarter; there a further right
  // click does nothing.
  const int next = PreviewZoom::Out(m_state);
  if (next != m_state) SetZoomState(next, &point);
}

void CPrintPreviewWnd::OnVScroll(UINT code, int pos) {
  if (m_state == kPreviewPageMode) {
    const int count = GetPageCount();
    const int page = (count + 9) / 10;  // a tenth of the document, at least one page
    switch (code) {
      case SB_LINEUP: m_page -= 1; break;
      case SB_LINEDOWN: m_page += 1; break;
      case SB_PAGEUP: m_page -= std::max(page, 1); break;
      case SB_PAGEDOWN: m_page += std::max(page, 1); break;
      case SB_THUMBPOSITION: m_page = pos; break;
      case kScrollTop: m_page = 0; break;
      case kScrollBottom: m_page = count - 1; break;
      default: return;  // thumb tracking is ignored
    }
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp must not be
    // given an upper bound below its lower one.
    m_page = std::clamp(m_page, 0, std::max(count - 1, 0));
    UpdateScrollBars();
    Invalidate();
    return;
  }
  // In the magnified states the bar moves the one page shown and never changes m_page. A line is a
  // tenth of the visible height, a page all of it, and UpdateScrollBars cuts off what goes too
  // far.
  const CRect area = PageArea();
  const int line = std::max(area.Height() / 10, 1);
  switch (code) {
    case SB_LINEUP: m_scroll.y -= line; break;
    case SB_LINEDOWN: m_scroll.y += line; break;
    case SB_PAGEUP: m_scroll.y -= area.Height(); break;
    case SB_PAGEDOWN: m_scroll.y += area.Height(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_scroll.y = pos; break;
    default: return;
  }
  UpdateScrollBars();
  Invalidate();
}

void CPrintPreviewWnd::OnHScroll(UINT code, int pos) {
  if (m_state == kPreviewPageMode) return;
  const CRect area = PageArea();
  const int line = std::max(area.Width() / 10, 1);
  switch (code) {
    case SB_LINEUP: m_scroll.x -= line; break;
    case SB_LINEDOWN: m_scroll.x += line; break;
    case SB_PAGEUP: m_scroll.x -= area.Width(); break;
    case SB_PAGEDOWN: m_scroll.x += area.Width(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_scroll.x = pos; break;
    default: return;
  }
  UpdateScrollBars();
  Invalidate();
}

LRESULT CPrintPreviewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The position travels in the high word as a signed 16-bit number, so it can carry offsets up
    // to 32767.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  if (message == WM_HSCROLL) {
    OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  // Limited to this window itself, so the combo, buttons and bars keep their own cursors. TRUE
  // ends the handling, or the base class could set another cursor over it.
  if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == GetSafeHwnd()) {
    CPoint point;
    if (GetCursorPos(&point) && ScreenToClient(GetSafeHwnd(), &point)) {
      SetCursor(GetCursorAt(point));
      return TRUE;
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPrintPreviewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kPreviewZoomCombo) {
    // Either notification applies the pick, and getting both is harmless because the second sets
    // the same state again. Items run from the least magnified up, so item 0 is state 9 and item 1
    // is state 0.
    if ((code == CBN_SELCHANGE || code == kComboSelEndOk) && m_zoom && m_zoom->GetCurSel() != CB_ERR)
      SetZoomState(PreviewZoom::StateOfItem(m_zoom->GetCurSel()));
    return TRUE;
  }
  if (m_source == nullptr || code != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
  switch (id) {
    case kPreviewPrintButton: m_source->OnPreviewPrint(); return TRUE;
    case kPreviewCloseButton: m_source->OnPreviewClose(); return TRUE;
    case kPreviewSetupButton: m_source->OnPreviewSetup(); return TRUE;
    case kPreviewLatchedButton:
      // Latched: down shows two pages side by side, up one.
      if (CKVIconButton* latched = GetButton(kPreviewLatchedButton)) latched->SetCheck(latched->GetCheck() ? 0 : 1);
      // A repaint is enough: the vertical bar counts single pages whether one or two are shown, so
      // its range and position stay as they are.
      Invalidate();
      return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
  }
}

void CPrintPreviewWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A size message can come while the window is still being made; UpdateScrollBars returns at once
  // until both bars exist.
  UpdateScrollBars();
}

void CPrintPreviewWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(CRect(client.left, client.top, client.right, kPreviewToolBarHeight), kPreviewBar);
  // Separators beside the print and set-up buttons, and right of the close button.
  for (int x : {kPrintRect.left - 2, kPrintRect.right + 2, kCloseRect.right + 2, kSetupRect.left - 2,
                kSetupRect.right + 2})
    dc.FillSolidRect(x, 5, 1, 20, kPreviewSeparator);
  dc.FillSolidRect(CRect(client.left, kPreviewToolBarHeight, client.right, client.bottom), kPreviewBackground);
  if (!m_dc) return;
  const CRect area = PageArea();
  for (int slot = 0; slot < 2; ++slot) {
    const CRect rect = GetPageRect(slot);
    CBitmap page;
    // Skips a slot with no page in it: slot 1 in the magnified states, with the latched button up,
    // or beside the last page.
    if (rect.IsRectEmpty() || !m_dc->GetPreviewPage(m_page + slot, &page)) continue;
    const CSize size = page.GetSize();
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    mem.SelectObject(&page);
    dc.SaveDC();
    // The clip and the shadow are given in pixels, so both come before the mapping mode changes.
    // The clip keeps a scrolled page off the tool bar, and the page then covers all of the shadow
    // but 3 pixels at its right and bottom.
    dc.IntersectClipRect(area);
    dc.FillSolidRect(rect.left + 3, rect.top + 3, rect.Width(), rect.Height(), RGB(0, 0, 0));
    // Maps the bitmap's own size onto the page's rectangle, so the unscaled BitBlt below comes out
    // stretched or shrunk to the zoom.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(size.cx, size.cy);
    dc.SetViewportExt(std::max<int>(rect.Width(), 1), std::max<int>(rect.Height(), 1));
    dc.SetViewportOrg(rect.left, rect.top);
    dc.BitBlt(0, 0, size.cx, size.cy, &mem, 0, 0, SRCCOPY);
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);
    dc.RestoreDC(-1);
    // Lets go of the bitmap before it and the memory DC are destroyed at the end of this turn.
    mem.SelectObject(static_cast<CBitmap*>(nullptr));
  }
}
