/*
 * Shows one symbol's alerts in a small floating window, a page at a time with the newest first.
 * The alert manager supplies the count and the records; the total, the page's start and the rows
 * per page are shared by paging, the scroll bar and the column layout. To open it, the symbol is
 * set first, then the position, then it is shown, because showing loads the page for the symbol
 * and size already set. Resizing, scrolling and updates fetch a page again instead of keeping all
 * alerts in the list.
 */
#include "alerts/AlertInspBar.h"

#include <algorithm>

#include "alerts/AlertInspFrame.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "data/SymbolUtil.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// A row's height without a font.
constexpr int kFallbackRowHeight = 16;

}  // namespace

CAlertInspector::CAlertInspector() = default;

// The manager is asked for again because it may no longer exist. An inspector whose Create failed
// also comes here, though it was never added.
CAlertInspector::~CAlertInspector() {
  if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) mgr->RemoveInspector(this);
}

// Returns 1 on success and 0 or -1 on failure, so the result must be compared with 1 and not
// tested for being nonzero.
int CAlertInspector::Create(CWnd* mainFrame, UINT captionId, UINT barId, int fontSize) {
  m_mainFrame = mainFrame;
  if (!CDialogBar::Create(mainFrame, LoadString(captionId), barId)) return 0;
  // It never docks: off screen in its own frame until a mark places it.
  if (!FloatIn(std::make_unique<CAlertInspectFrame>(), CPoint(kAlertInspectorParkedAt, kAlertInspectorParkedAt)))
    return 0;
  m_colors = GetWndColorSet(mainFrame);
  // The base bar's own scroll bar stays hidden: the alerts page with the flat bar made in its place.
  if (!CreateScrollBar(CRect(0, 0, kAlertInspectorWidth, kAlertInspectorHeight))) return -1;
  if (!m_scroll.Create(WS_CHILD, CRect(0, 0, 0, 0), this, kAlertInspectorScrollId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAlertInspector::Create() the scroll bar cannot be made");
    return -1;
  }
  // The position is the inspector's: a drag reports where the thumb goes and the page shown follows it.
  m_scroll.SetKeepPosWhileTracking(TRUE);
  if (!CFontMgr2::GetTextFontRef(fontSize, &m_font)) m_font = nullptr;
  if (!m_list.CreateListBox(this, kAlertInspectorListId, CRect(0, 0, 0, 0), LBS_OWNERDRAWFIXED)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CAlertInspector::Create() the list cannot be made");
    return 0;
  }
  // A row is as high as a line of the inspector's font.
  m_list.SetItemHeight(0, m_font != nullptr && m_font->GetHeight() > 0 ? m_font->GetHeight() : kFallbackRowHeight);
  if (m_font != nullptr) m_list.SetRowFont(&m_font->GetFont());
  m_list.SetBackColor(Colour(kAlertInspectorClrBack));
  // Registered last, so the manager only ever holds an inspector whose list and scroll bar exist.
  if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) mgr->AddInspector(this);
  return 1;
}

std::unique_ptr<IZRSymbolAlertInspector> CAlertInspector::Make(CWnd* mainFrame) {
  auto inspector = std::make_unique<CAlertInspector>();
  // On failure the half-made inspector is destroyed here and the caller gets null.
  if (inspector->Create(mainFrame, kIdsAlertInspectorCaption, kAlertInspectorBarId, kAlertInspectorFontSize) != 1)
    return nullptr;
  return inspector;
}

void CAlertInspector::OpenForMark(HWND wnd, const std::string& symbol, CPoint point) {
  IPaneMainFrame* frame = GetPaneMainFrame(CWnd::FromHandle(wnd));
  IZRSymbolAlertInspector* inspector = frame != nullptr ? frame->GetSymbolAlertInspector() : nullptr;
  if (inspector == nullptr) return;
  // The point comes in the client coordinates of the window with the mark, while SetPosition
  // expects screen coordinates.
  ClientToScreen(wnd, &point);
  inspector->SetSymbol(symbol);
  // The position comes before Show: its first call sets the size from which Show works out the
  // rows of a page, and the window appears already in place.
  inspector->SetPosition(point);
  inspector->Show(true);
}

// Without a colour set the system's window colours stand in: the window colour for the background
// entry and the window text colour for the others.
COLORREF CAlertInspector::Colour(int entry) const {
  return m_colors != nullptr ? m_colors->GetColor(entry) : ::GetSysColor(entry == kAlertInspectorClrBack ? COLOR_WINDOW : COLOR_WINDOWTEXT);
}

// Gives 0 without a font, which collapses the columns measured with it.
int CAlertInspector::Measure(const std::string& text) const {
  if (m_font == nullptr || text.empty()) return 0;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return 0;
  return m_font->CalcTextSizeCached(&dc, text).cx;
}

// The reverse of ComputePageRows: the title and header bands plus one row more than asked for.
// With rows 16 high, 10 rows need the two bands and 176, and ComputePageRows gets 176 / 16 - 1 =
// 10 back.
int CAlertInspector::HeightForRows(int rows) const {
  const int row = m_list.GetItemHeight(0);
  return kAlertInspectorRowHeight * 2 + (rows + 1) * (row > 0 ? row : kFallbackRowHeight);
}

void CAlertInspector::ComputePageRows(int height) {
  const int row = m_list.GetItemHeight(0);
  // A height too small for the bands and the spare row gives 0 rows, not a negative page.
  m_page = row > 0 ? std::max(0, (height - 2 * kAlertInspectorRowHeight) / row - 1) : 0;
}

std::vector<ZRSymbolAlert> CAlertInspector::FetchPage(int start) const {
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  if (mgr == nullptr || m_colors == nullptr || m_symbol.empty()) return {};
  return mgr->GetAlertPage(m_symbol, start, m_page);
}

// Only adds rows, so the caller has to empty the list first, and m_total must be current because
// the row numbers come from it.
void CAlertInspector::ShowPage(int start, const std::vector<ZRSymbolAlert>& records) {
  m_start = start;
  const COLORREF text = Colour(kAlertInspectorClrText);
  const COLORREF back = Colour(kAlertInspectorClrBack);
  // Each record goes in at the top, the last first, so the page reads from its newest down.
  for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
    const ZRSymbolAlert& record = records[static_cast<size_t>(i)];
    // Numbers count down from the total, so the oldest alert is 1: with 50 alerts and a page
    // starting at 10, the top row is 40. Of the time only the last six digits are passed on.
    m_list.AddItem(m_total - start - i, static_cast<int>(record.time % 1000000), record.text, record.detail, text,
                   back, 0);
  }
  // The columns follow the longest text, which is known only once the rows are in.
  LayoutColumns();
}

void CAlertInspector::ShowFirstPage() {
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  if (mgr == nullptr || m_colors == nullptr) return;
  m_list.ResetItems();
  // The count is read before the page is shown, since ShowPage numbers the rows from it.
  m_total = mgr->GetAlertCount(m_symbol);
  ShowPage(0, FetchPage(0));
  UpdateScrollBar();
}

void CAlertInspector::Reload() { ShowFirstPage(); }

// Goes back to the first page wherever the list was scrolled to. Unlike Reload it also needs a
// window and repaints, as the title area and the list are separate windows.
void CAlertInspector::Update() {
  IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr();
  if (mgr == nullptr || m_colors == nullptr || GetSafeHwnd() == nullptr) return;
  m_total = mgr->GetAlertCount(m_symbol);
  const std::vector<ZRSymbolAlert> records = FetchPage(0);
  m_list.ResetItems();
  ShowPage(0, records);
  UpdateScrollBar();
  Invalidate(FALSE);
  m_list.Invalidate(FALSE);
}

void CAlertInspector::SetPosition(CPoint screen) {
  CMiniDockFrameWnd* frame = GetDockingFrame();
  if (frame == nullptr) return;
  // Only the first placement sets the default size; later ones keep the size the user has dragged
  // the window to.
  if (!m_placed) {
    m_placed = true;
    m_size = CSize(kAlertInspectorWidth, kAlertInspectorHeight);
    frame->SetClientSize(m_size);
  }
  CRect outer;
  // Read after the size is set, so the checks below use the frame's full outer size.
  frame->GetWindowRect(&outer);
  CRect main;
  if (m_mainFrame != nullptr) m_mainFrame->GetWindowRect(&main);
  // The whole monitor that holds the main frame counts, not its work area.
  CPoint at = screen;
  for (const CRect& monitor : EnumDisplayMonitorRects()) {
    if (!monitor.PtInRect(main.CenterPoint())) continue;
    // Too low a point puts the window above it: on a monitor ending at 1080, a window 300 high
    // asked for at 900 would end at 1200, so its top goes to 600 less the lift. The next line does
    // the same to the left, without a lift.
    if (at.y + outer.Height() > monitor.bottom) at.y -= outer.Height() + kAlertInspectorLift;
    if (at.x + outer.Width() > monitor.right) at.x -= outer.Width();
    break;
  }
  frame->MoveTo(at);
}

void CAlertInspector::Show(bool show) {
  m_list.ResetItems();
  if (!show) {
    ShowFloating(FALSE);
    // A hidden inspector names no symbol: the next alert of the old one leaves it alone.
    m_symbol.clear();
    m_symbolName.clear();
    m_total = 0;
    m_start = 0;
    return;
  }
  ShowFloating(TRUE);
  if (m_colors == nullptr) return;
  // The rows per page have to be known before the first page is fetched, because FetchPage asks
  // for that many records.
  ComputePageRows(m_size.cy);
  ShowFirstPage();
  Layout();
}

bool CAlertInspector::IsShown() const { return IsFloatingShown() != FALSE; }

void CAlertInspector::Clear() { m_list.ResetItems(); }

// Loads no alerts; the page changes with the next Show, Update or Reload. The display name is
// looked up once here and kept for painting.
void CAlertInspector::SetSymbol(const std::string& symbol) {
  m_symbol = symbol;
  m_symbolName = symbol.empty() ? std::string() : GetSymbolDisplayName(symbol, std::string(), FALSE, FALSE);
  Invalidate(FALSE);
}

// Called with a length whose meaning depends on the mode: ignored for the last used size, a height
// with LM_LENGTHY, otherwise a width. A change of height alters the rows per page, so the page is
// loaded again, but only while shown; a width leaves the rows as they are.
CSize CAlertInspector::CalcDynamicLayout(int length, DWORD mode) {
  if ((mode & LM_MRUWIDTH) != 0) {
    ComputePageRows(m_size.cy);
    if (IsShown()) ShowFirstPage();
    return m_size;
  }
  if ((mode & LM_LENGTHY) != 0) {
    m_size.cy = length;
    ComputePageRows(length);
    if (IsShown()) ShowFirstPage();
    return m_size;
  }
  m_size.cx = length;
  return m_size;
}

void CAlertInspector::UpdateScrollBar() {
  if (m_scroll.GetSafeHwnd() == nullptr) return;
  const int last = m_total < 1 ? 0 : m_total - 1;
  m_scroll.SetScrollRange(0, last, FALSE);
  m_scroll.SetPageSize(std::max(m_page, 1), FALSE);
  m_scroll.SetScrollPos(m_start, TRUE);
  // The bar is hidden when everything fits one page: with 10 rows a page, 10 alerts end at
  // position 9 and hide it, while 11 end at 10 and show it.
  if (last < m_page) {
    m_scroll.ShowWindow(SW_HIDE);
    return;
  }
  const int width = ::GetSystemMetrics(SM_CXVSCROLL);
  CRect client;
  GetClientRect(&client);
  m_scroll.MoveWindow(client.Width() - kAlertInspectorScrollGap - width, kAlertInspectorScrollTop, width,
                      client.Height() - kAlertInspectorScrollShort);
  m_scroll.ShowWindow(SW_SHOW);
}

void CAlertInspector::Layout() {
  CRect client;
  GetClientRect(&client);
  m_title = CRect(client.left + kAlertInspectorLeftMargin, client.top, client.right - kAlertInspectorRightMargin,
                  client.top + kAlertInspectorRowHeight);
  m_header = CRect(m_title.left, m_title.bottom, m_title.right, m_title.bottom + kAlertInspectorRowHeight);
  // The count is read again so that the scroll bar set up next fits the alerts there are now. A
  // hidden inspector has no symbol and keeps its total of 0.
  if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr(); mgr != nullptr && !m_symbol.empty())
    m_total = mgr->GetAlertCount(m_symbol);
  UpdateScrollBar();
  // Room for the scroll bar is kept even while it is hidden, so the list's width does not change
  // when the bar comes or goes.
  const int listRight = client.right - ::GetSystemMetrics(SM_CXVSCROLL) - kAlertInspectorScrollGap;
  // A size message can arrive while Create is still running, before the list has a window.
  if (m_list.GetSafeHwnd() != nullptr)
    m_list.MoveWindow(client.left, client.top + kAlertInspectorListTop, std::max(0, listRight - client.left),
                      std::max(0, client.bottom - client.top - kAlertInspectorListTop));
  if (m_colors != nullptr) m_scroll.SetColorStyle(m_colors->GetActiveStyle());
  if (m_list.GetCount() > 0) m_list.SetTopIndex(0);
  LayoutColumns();
  Invalidate(FALSE);
}

void CAlertInspector::LayoutColumns() {
  const int scrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
  const int limit = m_header.right - scrollWidth - kAlertInspectorColumnGap;
  CAlertListBox::Columns columns;
  int x = m_header.left;
  // The four zeros leave room beside the number: a total of 25 is measured as 000025. The limit
  // keeps this column from running under the scroll bar in a narrow window.
  columns[0] = {x, std::min(limit, x + Measure(StrFormat("0000%d", m_total)))};
  x = columns[0].second;
  columns[1] = {x, x + Measure(" 000:00:00")};
  x = columns[1].second + Measure(" 00");
  columns[2] = {x, x + Measure(m_list.GetLongestText())};
  x = columns[2].second + Measure(" 00");
  // The last column takes what is left. It can come out empty or reversed when the texts are long,
  // which OnPaint skips.
  columns[3] = {x, m_header.right - scrollWidth};
  m_list.SetColumns(columns);
}

void CAlertInspector::Scroll(UINT code, int track) {
  int at = m_start;
  switch (code) {
    case SB_LINEUP: at -= 1; break;
    case SB_LINEDOWN: at += 1; break;
    case SB_PAGEUP: at -= m_page; break;
    case SB_PAGEDOWN: at += m_page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: at = track; break;
    default: return;
  }
  // The last start still fills a page: 50 alerts at 12 a page stop at 38. With fewer alerts than a
  // page the only start is 0.
  at = std::clamp(at, 0, std::max(0, m_total - m_page));
  // A drag reports many positions; one that leaves the start as it was fetches and redraws
  // nothing.
  if (at == m_start) return;
  m_list.ResetItems();
  ShowPage(at, FetchPage(at));
  m_scroll.SetScrollPos(at, TRUE);
  Invalidate(FALSE);
}

void CAlertInspector::OnColorsChanged() {
  if (m_mainFrame != nullptr) m_colors = GetWndColorSet(m_mainFrame);
  if (m_colors != nullptr) m_scroll.SetColorStyle(m_colors->GetActiveStyle());
  // Rows already in the list carry the colours they were added with, so they are recoloured as
  // well as the list's background.
  m_list.Recolour(Colour(kAlertInspectorClrText), Colour(kAlertInspectorClrBack));
  m_list.SetBackColor(Colour(kAlertInspectorClrBack));
  Invalidate(FALSE);
}

LRESULT CAlertInspector::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_VSCROLL:
      // Messages from any other scroll bar are swallowed, since paging follows the flat bar alone.
      if (reinterpret_cast<HWND>(lParam) == m_scroll.GetSafeHwnd())
        Scroll(LOWORD(wParam), static_cast<int>(HIWORD(wParam)));
      return 0;
    case WM_PANE_COLORS_CHANGED:
      OnColorsChanged();
      return 0;
    // The pages' own messages reach the inspector as they reach the panes: a new symbol empties the list, a
    // sector's notice repaints it.
    case WM_PANE_SYMBOL:
      // Only the rows go; the symbol, the total and the start stay as they were.
      m_list.ResetItems();
      return 0;
    case WM_SECTOR_NOTIFY:
      Invalidate(FALSE);
      return 0;
    case WM_PANE_TOOL_CHANGED:
      // Another window's tool took over.
          if (lParam != 0)
        if (IPaneMainFrame* frame = GetPaneMainFrame(m_mainFrame)) frame->HideAlertInspector();
      return 0;
    default:
      return CInspector::WindowProc(message, wParam, lParam);
  }
}

void CAlertInspector::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Layout();
}

void CAlertInspector::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const COLORREF back = Colour(kAlertInspectorClrBack);
  const COLORREF text = Colour(kAlertInspectorClrText);
  dc.FillSolidRect(client, back);
  CFont* old = m_font != nullptr ? dc.SelectObject(&m_font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(text);
  // DrawText takes a rectangle it may change, so it is given a copy and m_title stays as Layout
  // set it.
  CRect title = m_title;
  dc.DrawText(StrFormat("%s  %s", LoadString(kIdsAlertInspectorTitle).c_str(), m_symbolName.c_str()), &title,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  // Measured again before the captions are drawn, so they stand over the same columns the list
  // uses.
  LayoutColumns();
  const CAlertListBox::Columns& columns = m_list.GetColumns();
  const std::array<std::pair<UINT, UINT>, 4> captions = {
      std::pair{kIdsAlertInspectorNumber, UINT{DT_RIGHT}}, std::pair{kIdsAlertInspectorTime, UINT{DT_RIGHT}},
      std::pair{kIdsAlertInspectorText, UINT{DT_LEFT}}, std::pair{kIdsAlertInspectorCount, UINT{DT_LEFT}}};
  for (size_t column = 0; column < captions.size(); ++column) {
    CRect cell(columns[column].first, m_header.top, columns[column].second, m_header.bottom);
    if (cell.IsRectEmpty()) continue;
    dc.DrawText(LoadString(captions[column].first), &cell,
                captions[column].second | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  dc.FillSolidRect(CRect(m_header.left, m_header.bottom - 1, m_header.right, m_header.bottom),
                   ::GetSysColor(COLOR_BTNSHADOW));
  // The inspector's font must not stay selected in a device context that may outlive this call.
  if (old != nullptr) dc.SelectObject(old);
}
