/*
 * Runs the headline list of the news pane: a title line this window paints itself, the grid of
 * headlines below it, and at the right a newest-headline button above a scroll bar. Settings and
 * headlines are not kept here but looked up through the news pane on each use, so either may be
 * null at any call. Size, font and data changes go through Layout, which places the children, and
 * UpdateScroll, which lays out again and then brings the scroll bar in line with the grid. Keys,
 * scrolling and the button move the grid through Navigate, after which the title and scroll bar
 * are refreshed. Until OnCreate has made the grid, most methods do nothing.
 */
#include "news/NewsTitleWnd.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/NewsArray.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "news/ChildPrint.h"
#include "news/NewsGrid.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/Messages.h"
#include "platform/core/XmlEscape.h"

namespace {

constexpr int kTitlePadding = 8;
constexpr int kTitleIndent = 2;
// Added to the measured width of the marker text so that it does not touch the next column.
constexpr int kMarkerSlack = 2;
constexpr int kBareMarkerWidth = 10;
// The width each column gets while there is no font to measure with.
constexpr UINT kFallbackWidth = 10;
// These two are compared with the settings' GetType: the list alone, and the list with the story
// view.
constexpr int kTypeListOnly = 1;
constexpr int kTypeWithStory = 2;
// The pane's child that takes the focus on Space: the story view.
constexpr int kStoryViewChild = 4;
constexpr const char* kTitleHeightProbe = "國";
// One digit longer than a date and time need, which leaves the time column a little room.
constexpr const char* kTimeProbe = "00/00 00:000";
constexpr const char* kWidthMarker = ">>";
constexpr const char* kTitleTime = "時間";
constexpr const char* kTitleHeadline = "標題";

}  // namespace

CNewsTitleWnd::CNewsTitleWnd() = default;

CNewsTitleWnd::~CNewsTitleWnd() = default;

CNewsPaneWnd* CNewsTitleWnd::GetPaneWnd() const {
  CWnd* wnd = GetParent();
  // Looks at the parent and the grandparent only, so the list finds its pane both when it is a
  // direct child and when one window, such as the split window, lies between. Deeper nesting gives
  // null.
  for (int depth = 0; wnd != nullptr && depth < 2; ++depth, wnd = wnd->GetParent())
    if (auto* pane = dynamic_cast<CNewsPaneWnd*>(wnd)) return pane;
  return nullptr;
}

CNewsModeData* CNewsTitleWnd::GetNewsModeData() const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsModeData() : nullptr;
}

CNewsArray* CNewsTitleWnd::GetNewsArray() const {
  CNewsPaneWnd* pane = GetPaneWnd();
  return pane != nullptr ? pane->GetNewsArray() : nullptr;
}

// Makes the children in turn; a scroll bar, grid, button or tip that cannot be made fails the
// whole window with -1. Only the button's picture may be missing. The row height is measured last,
// since GetMinHeight and the layout rely on it.
int CNewsTitleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CNewsChildWnd::OnCreate(createStruct) == -1) return -1;
  m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsTitleWnd: the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colors = GetWndColorSet(this)) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
  m_grid = std::make_unique<CNewsGrid>();
  if (m_grid->Create(this, kGridId) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsTitleWnd: the headline grid cannot be made");
    return -1;
  }
  m_newestButton = std::make_unique<CKVIconButton>();
  if (!m_newestButton->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, kNewestButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsTitleWnd: the newest-headline button cannot be made");
    return -1;
  }
  m_newestImages = std::make_unique<CImageList>();
  // The image count is checked as well, since a bitmap that loads may still be too narrow to hold
  // the wanted image. The list stays owned by m_newestImages; the button is given only a pointer
  // to it.
  if (m_newestImages->Create(GetResBitmapPath(kNewestBitmap), kSideWidth, kNewestMask) &&
      m_newestImages->GetImageCount() > kNewestImage)
    m_newestButton->SetIcon(m_newestImages.get(), kNewestImage);
  else
    // The button still works without its picture.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsTitleWnd: bitmap %u cannot be read from %s", kNewestBitmap,
              GetResBitmapPath(kNewestBitmap).c_str());
  m_newestButton->SetBtnStyle(2, 1);
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsTitleWnd: the button's tip cannot be made");
    return -1;
  }
  m_toolTip->AddTool(m_newestButton.get(), LoadString(IDS_NEWEST_TIP));
  m_grid->MeasureRowHeight();
  return 0;
}

void CNewsTitleWnd::OnDestroy() {
  // Only the windows go here; the objects live on until the destructor. A non-null m_grid
  // therefore does not prove that its window still exists.
  if (m_toolTip) m_toolTip->Destroy();
  if (m_newestButton && m_newestButton->GetSafeHwnd() != nullptr) m_newestButton->DestroyWindow();
  if (m_scrollBar && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
  if (m_grid && m_grid->GetSafeHwnd() != nullptr) m_grid->DestroyWindow();
  CNewsChildWnd::OnDestroy();
}

// ---- columns and layout --------------------------------------------------------------------------------------

BOOL CNewsTitleWnd::CalcWidths(int width, std::vector<UINT>& widths) {
  // The fallback is set first, so a caller gets three widths even when the result is FALSE.
  widths.assign(3, kFallbackWidth);
  CNewsModeData* data = GetNewsModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(0) : CFontRef();
  if (!font) return FALSE;
  // A negative width asks for the window's own client width, as SetupColumns does.
  if (width < 0) {
    CRect client;
    GetClientRect(&client);
    width = client.Width();
  }
  CDC dc;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  const bool bare = frame != nullptr && frame->IsBareFullScreen();
  const int marker = bare ? kBareMarkerWidth : static_cast<int>(font->CalcTextSize(&dc, kWidthMarker).cx) + kMarkerSlack;
  const int time = static_cast<int>(font->CalcTextSize(&dc, kTimeProbe).cx);
  // The headline column takes what the other two leave. With a width of 400, a marker of 18 and a
  // time of 80 it gets 302; in a window narrower than 98 it gets 0, as a negative value would turn
  // huge in a UINT.
  widths = {static_cast<UINT>(marker), static_cast<UINT>(time), static_cast<UINT>(std::max(0, width - time - marker))};
  return TRUE;
}

void CNewsTitleWnd::SetupColumns() {
  std::vector<UINT> widths;
  // The result is ignored on purpose: the columns must exist even without a font, and then start
  // at the fallback width. ApplyWidths, in contrast, leaves the present widths alone in that case.
  CalcWidths(-1, widths);
  m_grid->RemoveAllColumns();
  m_grid->AddColumn(std::string(), static_cast<int>(widths[0]), TRUE);
  m_grid->AddColumn(kTitleTime, static_cast<int>(widths[1]), TRUE);
  m_grid->AddColumn(kTitleHeadline, static_cast<int>(widths[2]), TRUE);
  // Every column is fixed: none scrolls sideways.
  m_grid->SetFixedColumnCount(3);
  m_grid->SetFirstScrollColumn(3);
  m_grid->UpdateLayout();
}

void CNewsTitleWnd::ApplyWidths(int width) {
  std::vector<UINT> widths;
  if (CalcWidths(width, widths)) m_grid->ApplyColumnWidths(widths);
}

int CNewsTitleWnd::GetTitleHeight() {
  CNewsModeData* data = GetNewsModeData();
  // Zero stands for no title line, and callers rely on it: Layout then starts the grid at the top
  // and InvalidateTitle does nothing.
  if (data == nullptr || !data->GetShowTitle()) return 0;
  CFontRef font = data->GetLargerFontRef(0);
  if (!font) return 0;
  CDC dc;
  return static_cast<int>(font->CalcTextSizeCached(&dc, kTitleHeightProbe).cy) + kTitlePadding;
}

BOOL CNewsTitleWnd::NeedsScrollBar(int height) {
  CNewsArray* array = GetNewsArray();
  // Exactly as many headlines as rows need no bar: 20 rows show 20 headlines without it, and the
  // 21st brings it in.
  return array != nullptr && m_grid->GetVisibleRowCount(height) < array->GetCount();
}

void CNewsTitleWnd::Layout(int cx, int cy) {
  if (!m_grid || GetNewsModeData() == nullptr) return;
  const int t = GetTitleHeight();
  const int h = cy - t;
  if (NeedsScrollBar(h)) {
    IPaneMainFrame* frame = GetPaneMainFrame(this);
    // In bare full screen the grid takes the whole width, which puts the button and the bar just
    // past the right edge, out of sight although they are shown. Otherwise, with cx 300 and a side
    // width of 16, the grid is 284 wide and both start at x 284.
    const int w = frame != nullptr && frame->IsBareFullScreen() ? cx : cx - kSideWidth;
    m_grid->MoveWindow(0, t, w, h, TRUE);
    m_newestButton->MoveWindow(w, t, kSideWidth, kSideWidth, TRUE);
    m_scrollBar->MoveWindow(w, t + kSideWidth, kSideWidth, h - kSideWidth, TRUE);
    m_scrollBar->ShowWindow(SW_SHOW);
    m_newestButton->ShowWindow(SW_SHOW);
  } else {
    m_grid->MoveWindow(0, t, cx, h, TRUE);
    // The empty rectangle goes with the hiding, so that neither child keeps an old place over the
    // widened grid.
    m_newestButton->MoveWindow(CRect(), TRUE);
    m_newestButton->ShowWindow(SW_HIDE);
    m_scrollBar->MoveWindow(CRect(), TRUE);
    m_scrollBar->ShowWindow(SW_HIDE);
  }
}

void CNewsTitleWnd::UpdateScroll() {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  // The layout comes first because a changed headline count can bring in or remove the bar; only
  // then is the bar set from the grid.
  Layout(client.Width(), client.Height());
  m_grid->SyncScrollBar(*m_scrollBar);
}

void CNewsTitleWnd::SizeLayout(int cx, int cy) {
  if (!m_grid) return;
  // When not even one row fits below the title, the children are all hidden. With a title of 24
  // and a row of 20, a height of 43 leaves 19 and hides them, while 44 shows them.
  if (cy - GetTitleHeight() < GetMinHeight()) {
    m_newestButton->MoveWindow(CRect(), TRUE);
    m_newestButton->ShowWindow(SW_HIDE);
    m_scrollBar->MoveWindow(CRect(), TRUE);
    m_scrollBar->ShowWindow(SW_HIDE);
    m_grid->MoveWindow(CRect(), TRUE);
    m_grid->ShowWindow(SW_HIDE);
  } else {
    // The grid may have been hidden by an earlier, smaller size, and Layout itself never shows it
    // again.
    m_grid->ShowWindow(SW_SHOW);
    Layout(cx, cy);
    ApplyWidths(cx);
    if (GetNewsArray() != nullptr) UpdateScroll();
  }
  InvalidateTitle();
}

void CNewsTitleWnd::OnSize(UINT type, int cx, int cy) {
  // A minimized or empty window keeps its last layout, so the children are not hidden and shown
  // again for nothing.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0) return;
  SizeLayout(cx, cy);
}

void CNewsTitleWnd::InitChild() {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  // Rebuilds the columns from nothing, which is meant for the first setup. RefreshLayout is the
  // one for later font or setting changes: it keeps the columns and only changes their widths.
  SetupColumns();
  Layout(client.Width(), client.Height());
  if (GetNewsArray() != nullptr) UpdateScroll();
}

void CNewsTitleWnd::RefreshLayout() {
  if (!m_grid) return;
  CRect client;
  GetClientRect(&client);
  // The order matters: the new row height decides whether the bar is needed, Layout then gives the
  // grid its size, and only that size tells whether the selection is still in view. UpdateScroll
  // comes last because keeping the selection visible may have moved the top row.
  m_grid->MeasureRowHeight();
  Layout(client.Width(), client.Height());
  ApplyWidths(client.Width());
  CRect grid;
  m_grid->GetClientRect(&grid);
  m_grid->KeepSelectionVisible(grid.Width(), grid.Height());
  m_grid->ResizeCellRects();
  m_grid->Invalidate(FALSE);
  UpdateScroll();
  m_scrollBar->Invalidate(FALSE);
  Invalidate(FALSE);
}

int CNewsTitleWnd::GetMinHeight() { return m_grid ? m_grid->GetRowHeight() : 1; }

// ---- the pane's news array -----------------------------------------------------------------------------------

void CNewsTitleWnd::OnNewsArrayChanged(BOOL visibleChanged) {
  if (GetNewsArray() != nullptr && m_grid) {
    UpdateScroll();
    // A user who has scrolled or selected further down keeps their place. Only with both the top
    // row and the selection at 0 does the list follow the news, and then ShowNewest may also
    // change the story shown.
    if (m_grid->GetTopIndex() != 0 || m_grid->GetSelectedIndex() != 0) {
      m_grid->RestoreAfterChange();
      if (visibleChanged) m_grid->Invalidate(FALSE);
    } else {
      m_grid->RestoreAfterChange();
      if (visibleChanged) ShowNewest();
    }
  }
  InvalidateTitle();
}

void CNewsTitleWnd::OnNewItems(CNewsArray* array) {
  if (!m_grid) return;
  m_grid->OnNewItems(array);
  UpdateScroll();
  InvalidateTitle();
}

void CNewsTitleWnd::ReloadList() {
  CNewsArray* array = GetNewsArray();
  if (!m_grid || array == nullptr || GetNewsModeData() == nullptr) return;
  // With headlines present only the grid's saved records are dropped; an empty array resets the
  // grid and lays the window out again.
  if (array->GetCount() > 0)
    m_grid->ClearSavedRecords();
  else
    ResetChild();
  UpdateScroll();
  InvalidateTitle();
}

void CNewsTitleWnd::ResetChild() {
  if (!m_grid) return;
  m_grid->Reset();
  CRect client;
  GetClientRect(&client);
  SizeLayout(client.Width(), client.Height());
  InvalidateTitle();
}

void CNewsTitleWnd::OnColorsChanged() {
  if (!m_grid) return;
  InvalidateTitle();
  m_grid->Invalidate(FALSE);
  if (CColorSet* colors = GetWndColorSet(this)) m_scrollBar->SetColorStyle(colors->GetActiveStyle());
}

void CNewsTitleWnd::SetSelectionMark(int show) {
  if (m_grid) m_grid->SetShowSelection(show);
}

// This and the next two give -1 while there is no grid, so callers must be ready for a negative
// index or count.
int CNewsTitleWnd::GetFirstVisible() const { return m_grid ? m_grid->GetTopIndex() : -1; }

int CNewsTitleWnd::GetVisibleRowCount() const { return m_grid ? m_grid->GetPageSize() : -1; }

int CNewsTitleWnd::FindSelectedIndex() const { return m_grid ? m_grid->FindSelectedIndex() : -1; }

void CNewsTitleWnd::ShowNewest() {
  if (!m_grid) return;
  // Moves the grid to its first row, index 0, which is the newest headline. The story view follows
  // only in the type with a story and while it is switched on.
  m_grid->Navigate(CNewsGrid::NavHome);
  CNewsModeData* data = GetNewsModeData();
  CNewsPaneWnd* pane = GetPaneWnd();
  if (pane != nullptr && data != nullptr && data->GetType() == kTypeWithStory && data->GetShowDetailWnd())
    pane->ShowStory(0, FALSE);
  InvalidateTitle();
  if (GetNewsArray() != nullptr) UpdateScroll();
}

// ---- the title line ------------------------------------------------------------------------------------------

std::string CNewsTitleWnd::BuildTitleText() {
  CNewsModeData* data = GetNewsModeData();
  std::string text;
  CNewsCriteria criteria;
  if (g_pStockMgr != nullptr) g_pStockMgr->GetNewsCriteria(criteria);
  const std::vector<std::string> chosen = data != nullptr ? data->GetProviders() : std::vector<std::string>();
  // Names come in the order of the criteria, not in that of the settings: with A, B and C known
  // and C and A chosen, the title reads A, then C. If no chosen code matches, the text for all
  // providers stands in.
  for (int i = 0; i < criteria.GetProviderCount(); ++i) {
    char entry[kNewsProviderRecordSize];
    if (!criteria.GetProvider(i, entry)) continue;
    for (const std::string& code : chosen)
      if (CNewsCriteria::ProviderCode(entry) == code) text += CNewsCriteria::ProviderName(entry) + "  ";
  }
  if (text.empty()) text = LoadString(IDS_ALL_PROVIDERS);
  if (data != nullptr && data->GetFilterCat()) text += LoadString(IDS_CATEGORY_FILTER_MARK);
  if (data != nullptr && data->GetFilterSymbol()) text += LoadString(IDS_SYMBOL_FILTER_MARK);
  return text + " \n";
}

void CNewsTitleWnd::InvalidateTitle() {
  const int height = GetTitleHeight();
  if (height <= 0 || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Only the title band is marked, without erasing, so the grid is not repainted when just the
  // title changes.
  const CRect band(0, 0, client.right, height);
  InvalidateRect(&band, FALSE);
}

void CNewsTitleWnd::OnPaint(CDC& dc) { PaintTitle(dc); }

void CNewsTitleWnd::PaintTitle(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  // The background is painted before the early return, so the window is filled even when it has no
  // title line.
  DrawBackground(&dc, client);
  const int height = GetTitleHeight();
  CNewsModeData* data = GetNewsModeData();
  if (height <= 0 || data == nullptr) return;
  CColorSet* colors = GetWndColorSet(this);
  CFontRef font = data->GetLargerFontRef(0);
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  const int mode = dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255));
  CRect line(kTitleIndent, 0, client.right, height);
  dc.DrawText(BuildTitleText(), line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // The mode and the old font are put back because the DC belongs to the caller; Print goes on
  // drawing the children with it.
  dc.SetBkMode(mode);
  if (old != nullptr) dc.SelectObject(old);
}

void CNewsTitleWnd::Print(CDC* dc, int scale) {
  if (dc == nullptr || !m_grid) return;
  // A scale below 1 counts as 1.
  scale = std::max(scale, 1);
  PaintTitle(*dc);
  // Each child where it shows, the origin moved to it at the printing scale.
  if (m_grid->IsWindowVisible()) PrintChildAtPlace(*this, *m_grid, *dc, scale, [&] { m_grid->Paint(*dc); });
  if (m_newestButton->IsWindowVisible())
    PrintChildAtPlace(*this, *m_newestButton, *dc, scale, [&] { m_newestButton->Printing(dc, scale, 0, 0); });
  if (m_scrollBar->IsWindowVisible())
    PrintChildAtPlace(*this, *m_scrollBar, *dc, scale, [&] { m_scrollBar->Printing(dc, scale, 0, 0); });
}

void CNewsTitleWnd::AppendTitleHtml(std::string& html) {
  CNewsModeData* data = GetNewsModeData();
  if (data == nullptr || !data->GetShowTitle()) return;
  // The title holds provider names from outside the program, so it is escaped before it goes into
  // the markup.
  html += "<tr><td>" + EscapeXmlText(BuildTitleText()) + "</td></tr>";
}

void CNewsTitleWnd::AppendRowsHtml(std::string& html) {
  if (m_grid) m_grid->AppendRowsHtml(html);
}

// ---- keys, scrolling and focus -------------------------------------------------------------------------------

void CNewsTitleWnd::ActivateSelected() {
  CNewsModeData* data = GetNewsModeData();
  CNewsPaneWnd* pane = GetPaneWnd();
  if (!m_grid || data == nullptr || pane == nullptr) return;
  const int selected = m_grid->GetSelectedIndex();
  if (data->GetType() == kTypeListOnly) {
    m_grid->ShowInNewsBar(selected);
  } else if (data->GetType() == kTypeWithStory) {
    // Opening the same headline twice closes the story view. With row 3 selected, the first call
    // shows its story and records 3, the second hides the view, and the third shows it again
    // because the view is then off.
    if (selected == m_lastOpened && data->GetShowDetailWnd()) {
      pane->SetShowDetailWnd(0);
    } else {
      // The story view is switched on before the story is asked for, so that there is a view to
      // show it.
      pane->SetShowDetailWnd(1);
      m_grid->ShowStoryOf(selected, TRUE);
      m_lastOpened = selected;
    }
  }
  // Opening the story can move the focus; taking it back lets the user go on through the list with
  // the keys.
  SetFocus();
  pane->SetModified(2, TRUE, FALSE);
}

void CNewsTitleWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (!m_grid) return CNewsChildWnd::OnKeyDown(ch, repeat, flags);
  // Remembered so that the title is repainted only if the key really scrolled the list.
  const int top = m_grid->GetTopIndex();
  CNewsModeData* data = GetNewsModeData();
  CNewsPaneWnd* pane = GetPaneWnd();
  switch (ch) {
    case VK_RETURN:
      ActivateSelected();
      break;
    case VK_ESCAPE:
      if (pane != nullptr && data != nullptr && data->GetType() == kTypeWithStory) pane->SetShowDetailWnd(0);
      break;
    case VK_SPACE:
      // Once the focus has moved to the story view, the key is done with and must not reach the
      // base class. If it could not move, Space is handled like any other key.
      if (pane != nullptr && pane->FocusChild(kStoryViewChild)) return;
      break;
    case VK_PRIOR:
      m_grid->Navigate(CNewsGrid::NavSelectPageUp);
      break;
    case VK_NEXT:
      m_grid->Navigate(CNewsGrid::NavSelectPageDown);
      break;
    case VK_UP:
      m_grid->Navigate(CNewsGrid::NavUp);
      break;
    case VK_DOWN:
      m_grid->Navigate(CNewsGrid::NavDown);
      break;
    default:
      break;
  }
  if (m_grid->GetTopIndex() != top) InvalidateTitle();
  if (GetNewsArray() != nullptr) UpdateScroll();
  CNewsChildWnd::OnKeyDown(ch, repeat, flags);
}

void CNewsTitleWnd::OnVScroll(UINT code, int position) {
  if (!m_grid) return;
  const int top = m_grid->GetTopIndex();
  const int command = CNewsGrid::ScrollCommandOf(code);
  // Zero means the scroll code has no matching grid command, and nothing moves.
  if (command == 0) return;
  m_grid->Navigate(command, position);
  UpdateScroll();
  if (m_grid->GetTopIndex() != top) InvalidateTitle();
}

BOOL CNewsTitleWnd::OnMouseWheel(UINT, short delta, CPoint) {
  CNewsArray* array = GetNewsArray();
  // The wheel does nothing while the headlines do not fill a page, for example 10 headlines on a
  // page of 20. The result is TRUE either way, so the message counts as handled.
  if (!m_scrollBar || m_scrollBar->GetSafeHwnd() == nullptr || !m_grid || array == nullptr ||
      array->GetCount() < m_grid->GetPageSize())
    return TRUE;
  CNewsGrid::SendWheelAsLines(this, delta);
  return TRUE;
}

void CNewsTitleWnd::OnRButtonUp(UINT flags, CPoint point) { PassRightButtonUp(this, flags, point); }

BOOL CNewsTitleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Only the control's id is compared; the notification code in the high word is not looked at.
  if (LOWORD(wParam) == kNewestButtonId) {
    ShowNewest();
    return TRUE;
  }
  return CNewsChildWnd::OnCommand(wParam, lParam);
}

void CNewsTitleWnd::OnSetFocus(CWnd* oldWnd) {
  CNewsChildWnd::OnSetFocus(oldWnd);
  CNewsModeData* data = GetNewsModeData();
  if (!m_grid || data == nullptr) return;
  // The selection mark follows the focus: on here, off in OnKillFocus. Both also have the story
  // view's title repainted, so that it keeps up with the change of focus.
  m_grid->SetShowSelection(1);
  if (CNewsPaneWnd* pane = GetPaneWnd()) pane->RepaintStoryViewTitle();
}

void CNewsTitleWnd::OnKillFocus(CWnd* newWnd) {
  CNewsChildWnd::OnKillFocus(newWnd);
  CNewsModeData* data = GetNewsModeData();
  if (!m_grid || data == nullptr) return;
  m_grid->SetShowSelection(0);
  if (CNewsPaneWnd* pane = GetPaneWnd()) pane->RepaintStoryViewTitle();
}

LRESULT CNewsTitleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    // The position is read as a signed 16-bit value, so a high word of 0xFFFF arrives as -1. The
    // message ends here and does not reach the base class.
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CNewsChildWnd::WindowProc(message, wParam, lParam);
}
