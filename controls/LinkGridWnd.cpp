/*
 * Hosts the cell grid as a child window and keeps caption, grid and vertical bar in step.
 * RecalcLayout measures the caption, places the grid below it, has its font refitted and decides
 * whether the bar is needed; ApplyScrollState then stores the range in m_vState. The page keys and
 * EnsureVisible send this window scroll messages, which WindowProc hands to Scroll, so that
 * m_vState, the bar and the grid's first row move together. A choice travels the other way:
 * OnNotify receives it from the grid and sends it to the parent under this window's own id. The
 * column count has to be set before a layout, because without columns nothing is placed.
 */
#include "controls/LinkGridWnd.h"

#include <algorithm>

#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"

namespace {

SCROLLINFO EmptyScrollState() {
  SCROLLINFO info;
  info.fMask = kLinkGridScrollMask;
  return info;
}

}  // namespace

CKVLinkGridWnd::CKVLinkGridWnd() : CKVLinkGridWnd(std::make_unique<CKVLinkGridCtrl>()) {}

// The grid must not be null: it is used at once in the body. The callback captures this window,
// which also owns the grid.
CKVLinkGridWnd::CKVLinkGridWnd(std::unique_ptr<CKVLinkGridCtrl> grid)
    : m_grid(std::move(grid)),
      m_vState(EmptyScrollState()),
      m_hState(EmptyScrollState()),
      m_captionText(kLinkGridWhite),
      m_captionBorder(kLinkGridWhite) {
  m_grid->SetEnsureVisible([this](int index) { EnsureVisible(index); });
}

CKVLinkGridWnd::~CKVLinkGridWnd() = default;

// Any child that cannot be created answers -1, which makes the creation of this window fail as
// well.
int CKVLinkGridWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_grid->Create("VkLinkGrid", "", WS_CHILD | WS_VISIBLE, CRect(), this, kLinkGridCtrlId)) return -1;
  const DWORD barStyle = WS_CHILD | WS_VISIBLE | kLinkGridScrollBits;
  if (!m_vBar.Create(barStyle, CRect(), this, kLinkGridVScrollId)) return -1;
  if (!m_hBar.Create(barStyle, CRect(), this, kLinkGridHScrollId)) return -1;
  m_hBar.SetHorizontal(TRUE);
  // The bars are placed only by the layout; until it runs they stay out of sight.
  m_vBar.ShowWindow(SW_HIDE);
  m_hBar.ShowWindow(SW_HIDE);
  m_caption = LoadString(IDS_LINK_GRID_CAPTION);
  return 0;
}

// ---- Settings ------------------------------------------------------------------------------------------------

void CKVLinkGridWnd::SetColors(int style, COLORREF back, COLORREF captionText, COLORREF captionBorder, COLORREF text,
                               COLORREF spare1, COLORREF cellFill, COLORREF cellBorder, COLORREF spare2,
                               COLORREF spare3, COLORREF selectedText) {
  m_back = back;
  m_captionText = captionText;
  m_captionBorder = captionBorder;
  m_grid->SetColors(style, back, text, spare1, cellFill, cellBorder, spare2, spare3, selectedText);
  m_vBar.SetColorStyle(style);
  m_hBar.SetColorStyle(style);
  Invalidate();
}

// Both sizes are set before the layout, which measures the caption in its new font and fits the
// grid's font starting from the new size. With an empty client area there is nothing to fit into,
// so the layout is left to the next size message.
void CKVLinkGridWnd::SetFontSizes(int gridSize, int captionSize) {
  m_captionFont.SetSize(captionSize);
  m_grid->ApplyFontSize(gridSize);
  CRect client;
  GetClientRect(&client);
  if (!client.IsRectEmpty()) RecalcLayout(client.Width(), client.Height());
  Invalidate();
  m_grid->Invalidate();
}

void CKVLinkGridWnd::SetCaption(const std::string& caption) {
  m_caption = caption;
  Invalidate();
}

// The range is checked against the texts only; the keys are expected to run parallel. On FALSE
// both output strings keep what they held.
BOOL CKVLinkGridWnd::GetItem(int index, std::string& text, std::string& key) const {
  if (index < 0 || index >= m_grid->GetTextCount()) return FALSE;
  m_grid->GetText(index, text);
  m_grid->GetKey(index, key);
  return TRUE;
}

// ---- Layout --------------------------------------------------------------------------------------------------

int CKVLinkGridWnd::MeasureCaptionHeight() {
  // A memory DC is enough for measuring, so this works outside painting. An empty caption is
  // measured as one space, because the caption band should keep the height of one line even
  // without text.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFontRef font = m_captionFont.GetSize() > 0 ? m_captionFont.GetCurFontRef(kFontKindText, FALSE) : nullptr;
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  CRect box(0, 0, 0, 0);
  dc.DrawText(m_caption.empty() ? std::string(" ") : m_caption, &box, DT_CALCRECT | DT_SINGLELINE);
  // The old font goes back in before the local font reference is released, so the DC never holds a
  // font that may be gone.
  if (old != nullptr) dc.SelectObject(old);
  return box.Height() + kLinkGridCaptionPadding;
}

// Works in two passes: first the grid gets the full width, and only if its rows overflow is the
// bar's width taken off and the question asked again.
void CKVLinkGridWnd::RecalcLayout(int width, int height) {
  m_captionHeight = MeasureCaptionHeight();
  const int top = m_captionHeight + kLinkGridBelowCaption;
  // Without columns the children stay where they are, but the caption height above has already
  // been refreshed for DrawFrame.
  if (m_grid->GetColumnCount() == 0) return;
  // A window shorter than its caption gives a grid of height 0 rather than a negative one.
  const int gridHeight = std::max(0, height - top);
  m_grid->MoveWindow(0, top, width, gridHeight);
  m_grid->ShowWindow(SW_SHOW);
  // A grid placed at the size it had gets no size message: its font is fitted here, so new entries or a new
  // font size never leave columns wider than the window.
  m_grid->AutoFitFont();
  const bool barShown = m_vBarShown;
  if (m_grid->NeedsVScroll(gridHeight)) {
    // A bar that is about to appear starts from the top row; one that was already shown keeps its
    // position, which ApplyScrollState lowers if it is now past the end.
    if (!barShown) m_grid->SetScrollRow(0);
    m_grid->MoveWindow(0, top, width - kLinkGridScrollWidth, gridHeight);
    m_grid->AutoFitFont();
    // The narrower grid may have needed a smaller font and so lower rows, which can make
    // everything fit after all. Then the code falls through and hides the bar.
    if (m_grid->NeedsVScroll(gridHeight)) {
      m_vBar.MoveWindow(width - kLinkGridScrollWidth, top, kLinkGridScrollWidth, gridHeight);
      m_vBar.ShowWindow(SW_SHOW);
      m_vBarShown = true;
      // The range is zero-based: 20 rows give a maximum of 19.
      ApplyScrollState(true, m_grid->GetRowCount() - 1, m_grid->GetVisibleRows(gridHeight), m_grid->GetScrollRow());
      return;
    }
  }
  // Once the bar goes away the user could not scroll back, so the grid returns to its first row.
  if (barShown) m_grid->SetScrollRow(0);
  m_vBar.ShowWindow(SW_HIDE);
  m_vBarShown = false;
}

void CKVLinkGridWnd::Relayout() {
  CRect client;
  GetClientRect(&client);
  RecalcLayout(client.Width(), client.Height());
  Invalidate();
  m_grid->Invalidate();
}

void CKVLinkGridWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimised window reports a size of 0 by 0. Skipping it keeps the scroll position and the
  // fitted font for the restore.
  if (cx != 0 && cy != 0) RecalcLayout(cx, cy);
}

// ---- Scrolling -----------------------------------------------------------------------------------------------

void CKVLinkGridWnd::ApplyScrollState(bool vertical, int max, int page, int pos) {
  SCROLLINFO& state = vertical ? m_vState : m_hState;
  state.fMask = kLinkGridScrollMask;
  state.nMin = 0;
  state.nMax = max;
  state.nPage = static_cast<UINT>(std::max(0, page));
  // Keeps the last page full. With max 19 and page 5, position 17 gives 20 < 22 and is lowered to
  // 15, so rows 15 to 19 show. The grid is moved too, or it would disagree with the bar.
  if (max >= page && max + 1 < pos + page) {
    pos = max - page + 1;
    if (vertical)
      m_grid->SetScrollRow(pos);
    else
      m_grid->SetFirstColumn(pos);
  }
  state.nPos = pos;
  state.nTrackPos = pos;
  (vertical ? m_vBar : m_hBar).SetScrollInfo(&state, TRUE);
}

void CKVLinkGridWnd::Scroll(bool vertical, UINT code, int thumb) {
  SCROLLINFO& state = vertical ? m_vState : m_hState;
  const int page = static_cast<int>(state.nPage);
  // The horizontal bar is never shown: the font fitting keeps every column in view instead.
  if (state.nMax < page || !vertical || !m_vBarShown) return;
  // The examples below take nMax 19 and a page of 5, where the last valid position is 15.
  const int old = state.nPos;
  int pos = old;
  switch (code) {
    case SB_LINEDOWN:
    case SB_BOTTOM:
      // Steps while a row remains below the page: from 14, 19 >= 19 allows 15; from 15, 19 >= 20
      // fails.
      if (state.nMax >= pos + page) ++pos;
      break;
    case SB_PAGEUP:
      pos = std::max(0, pos - page);
      break;
    case SB_PAGEDOWN:
      // Stops at the last full page: from 12, 19 < 22 gives 15, while from 8 a whole step leads to
      // 13.
      pos = state.nMax < pos + 2 * page ? state.nMax - page + 1 : pos + page;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      pos = thumb;
      break;
    default:
      // SB_LINEUP has no case of its own and is handled here, stopping at row 0.
      if (code <= kLinkGridLastStepCode) pos = std::max(0, pos - 1);
      break;
  }
  state.nPos = pos;
  state.nTrackPos = pos;
  (vertical ? m_vBar : m_hBar).SetScrollInfo(&state, TRUE);
  // The bar has been given the position either way; the grid is moved and repainted only for a
  // real change.
  if (pos == old) return;
  if (vertical)
    m_grid->SetScrollRow(pos);
  else
    m_grid->SetFirstColumn(pos);
  Invalidate();
  m_grid->Invalidate();
}

// Scrolls by sending line messages to this window. SendMessage returns only after Scroll has run,
// so the steps add up one by one and obey the same limits as the bar.
void CKVLinkGridWnd::EnsureVisible(int index) {
  const int c = m_grid->GetColumnCount();
  if (c <= 0 || index < 0) return;
  const int f = m_grid->GetFirstIndex();
  CRect gridRect;
  m_grid->GetClientRect(&gridRect);
  const int p = m_grid->GetVisibleRows(gridRect.Height());
  // The last entry in view. With 4 columns, 3 visible rows and first index 8 it is 3 * 4 + 8 - 1 =
  // 19; entry 22 then needs 22 / 4 - 19 / 4 = 1 line down, and entry 5 needs 8 / 4 - 5 / 4 = 1
  // line up.
  const int last = p * c + f - 1;
  if (index < f) {
    for (int lines = f / c - index / c; lines > 0; --lines) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  } else if (index > last) {
    for (int lines = index / c - last / c; lines > 0; --lines) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  }
  // The column: the horizontal bar is never shown, so these steps change nothing while the font fitting keeps
  // every column in view.
  const int column = index % c;
  const int firstColumn = m_grid->GetFirstColumn();
  const int lastColumn = firstColumn + m_grid->GetVisibleColumns() - 1;
  for (int steps = firstColumn - column; steps > 0; --steps) SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
  for (int steps = column - lastColumn; steps > 0; --steps) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
}

void CKVLinkGridWnd::OnKey(UINT key) {
  if (key == VK_PRIOR) SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
  if (key == VK_NEXT) SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  m_grid->OnKey(key);
}

LRESULT CKVLinkGridWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL:
      // The high word carries the thumb position and is read as a signed 16-bit number.
      Scroll(message == WM_VSCROLL, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

BOOL CKVLinkGridWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* from = reinterpret_cast<const LinkGridNotify*>(lParam);
  // Notifications of other children go to the base class; the entry index is read only once the
  // sender is known to be the grid.
  if (from == nullptr || from->hdr.idFrom != kLinkGridCtrlId) return CWnd::OnNotify(wParam, lParam, result);
  LinkGridNotify record{};
  record.hdr.hwndFrom = GetSafeHwnd();
  record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  record.hdr.code = 0;
  record.index = from->index;
  CWnd* parent = GetParent();
  // The record lives on the stack, which is enough because SendMessage returns only after the
  // parent has handled it. The parent's answer is passed back to the grid.
  const LRESULT answer = parent != nullptr ? parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()),
                                                                 reinterpret_cast<LPARAM>(&record))
                                           : 0;
  if (result != nullptr) *result = answer;
  return TRUE;
}

// ---- Painting ------------------------------------------------------------------------------------------------

void CKVLinkGridWnd::DrawFrame(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, m_back);
  CFontRef font = m_captionFont.GetSize() > 0 ? m_captionFont.GetCurFontRef(kFontKindText, FALSE) : nullptr;
  CFont* old = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  const int textWidth = dc->GetTextExtent(m_caption).cx;
  // Normally the caption box lines up with the grid's margin; when the window is too narrow for
  // the text and both narrow insets, the narrow inset leaves the text more room.
  const int inset = client.Width() < textWidth + 2 * kLinkGridNarrowInset ? kLinkGridNarrowInset : m_grid->GetMargin();
  // Before the first layout no caption height is stored yet, so it is measured here.
  const int height = m_captionHeight > 0 ? m_captionHeight : MeasureCaptionHeight();
  const CRect box(client.left + inset, kLinkGridCaptionTop, client.right - inset, kLinkGridCaptionTop + height);
  CDrawFunc::DrawChartBorder(dc, box, m_captionBorder);
  const COLORREF oldText = dc->SetTextColor(m_captionText);
  const COLORREF oldBack = dc->SetBkColor(m_back);
  CRect text = box;
  dc->DrawText(m_caption, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
  if (old != nullptr) dc->SelectObject(old);
}

void CKVLinkGridWnd::OnPaint(CDC& dc) { DrawFrame(&dc); }

void CKVLinkGridWnd::Print(CDC* dc, int scale) {
  if (dc == nullptr || scale < 1) return;
  const CPoint origin = dc->GetViewportOrg();
  // The mapping mode comes first, because GDI ignores extents in MM_TEXT. A window extent of 1
  // against a viewport extent of scale makes one logical unit as large as scale device pixels, so
  // the drawing code runs unchanged.
  const int oldMode = dc->SetMapMode(MM_ANISOTROPIC);
  const CSize oldWindowExt = dc->SetWindowExt(1, 1);
  const CSize oldViewportExt = dc->SetViewportExt(scale, scale);
  DrawFrame(dc);
  CRect gridRect;
  m_grid->GetWindowRect(&gridRect);
  CRect self;
  GetWindowRect(&self);
  // The viewport origin is in device units and is not scaled by the mapping, so the offset is
  // multiplied by hand: a grid 30 pixels below the window's top starts 90 units down at scale 3.
  dc->SetViewportOrg(origin.x + (gridRect.left - self.left) * scale, origin.y + (gridRect.top - self.top) * scale);
  m_grid->Draw(dc);
  // The extents are put back while the mode is still anisotropic, for the same reason, and the
  // mode last. The bar is drawn after that, since it is given the scale and its device position
  // itself.
  dc->SetViewportOrg(origin.x, origin.y);
  dc->SetViewportExt(oldViewportExt.cx, oldViewportExt.cy);
  dc->SetWindowExt(oldWindowExt.cx, oldWindowExt.cy);
  dc->SetMapMode(oldMode);
  if (m_vBarShown) {
    CRect barRect;
    m_vBar.GetWindowRect(&barRect);
    m_vBar.Printing(dc, scale, origin.x + (barRect.left - self.left) * scale,
                    origin.y + (barRect.top - self.top) * scale);
  }
}
