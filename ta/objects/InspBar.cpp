#include "ta/objects/InspBar.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "ext/base/KVLog.h"
#include "controls/PaneNotifyMessages.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowPos.h"
#include "ta/objects/InspConstants.h"
#include "ta/objects/InspFrame.h"

using namespace inspector;

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// The widest name and the widest value (with its mark) of a list of lines.
std::pair<int, int> WidestTexts(const std::vector<CInspectItem>& items,
                                const std::function<int(const std::string&)>& measure) {
  int name = 0, value = 0;
  for (const CInspectItem& item : items) {
    name = std::max(name, measure(item.name));
    value = std::max(value, measure(item.value + item.mark));
  }
  return {name, value};
}

// Items go down the columns: column j holds items j * rows to j * rows + rows - 1. Each column's widest name and
// widest value (less nothing, plus the spacing); columns past the items are left out.
std::vector<std::pair<int, int>> ColumnWidths(const std::vector<CInspectItem>& items, int rows, int columns,
                                              const std::function<int(const std::string&)>& measure) {
  std::vector<std::pair<int, int>> widths;
  const int count = static_cast<int>(items.size());
  for (int column = 0; column < columns; ++column) {
    const int first = column * rows;
    if (first >= count) break;
    const int last = std::min(count, first + rows);
    const std::vector<CInspectItem> part(items.begin() + first, items.begin() + last);
    auto [name, value] = WidestTexts(part, measure);
    widths.emplace_back(name, value + kSpacing);
  }
  return widths;
}

// The width of a row of columns: the spacing around each and, per column, its value, the gap and its name.
int ColumnsWidth(const std::vector<std::pair<int, int>>& widths, int columns, int gap) {
  int width = (2 * columns + 3) * kSpacing;
  for (const auto& [name, value] : widths)
    if (name + value != 0) width += value + gap + name;
  return width;
}

// Whether a rectangle covers part of another (neither wholly inside nor wholly outside it).
bool PartlyOverlaps(const CRect& rect, const CRect& other) {
  CRect common;
  if (!common.IntersectRect(rect, other)) return false;
  return common != rect;
}

}  // namespace

BOOL CInspector::Create(CWnd* frame, const std::string& caption, UINT id, int fontSize, const CColorSet* colors) {
  m_frame = frame;
  m_colors = colors;
  m_fontSize = fontSize;
  // A dialog bar that never docks: it floats in its own frame, parked off the screen until a tool shows it.
  if (!CDialogBar::Create(frame, caption, id) ||
      !FloatIn(std::make_unique<CInspectFrame>(), CPoint(kParkedAt, kParkedAt))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CInspector::Create() the bar window cannot be made");
    return FALSE;
  }
  GetDockingFrame()->MoveTo(CPoint(0, 0));
  return CreateScrollBar(CRect(0, 0, 0, 0));
}

BOOL CInspector::CreateScrollBar(const CRect& rect) {
  if (!m_scroll.Create(WS_CHILD, rect, this, kScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CInspector::Create() the scroll bar cannot be made");
    return FALSE;
  }
  // Hidden outright: a child not hidden would show with the bar.
  m_scroll.ShowWindow(SW_HIDE);
  return TRUE;
}

int CInspector::Measure(const std::string& text) const {
  if (m_font == nullptr || text.empty()) return 0;
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return 0;
  return m_font->CalcTextSizeCached(&dc, text).cx;
}

std::vector<CInspector::Layout> CInspector::BuildLayouts(const std::vector<CInspectItem>& items, int textHeight,
                                                         CSize screen,
                                                         const std::function<int(const std::string&)>& measure) {
  std::vector<Layout> layouts;
  const int count = static_cast<int>(items.size());
  // The gap between a name and its value is one text height.
  const int gap = textHeight;
  for (int columns = 1; columns <= count; ++columns) {
    const int rows = CeilDiv(count, columns);
    if (!layouts.empty() && layouts.back().rows == rows) continue;
    Layout layout;
    layout.rows = rows;
    layout.columns = columns;
    layout.height = rows * textHeight + (rows + 4) * kSpacing;
    layout.widths = ColumnWidths(items, rows, columns, measure);
    layout.width = ColumnsWidth(layout.widths, columns, gap);
    if (layout.height <= screen.cy - kScreenMargin && layout.width <= screen.cx) layouts.push_back(std::move(layout));
  }
  return layouts;
}

CPoint CInspector::ChoosePosition(CSize size, const CRect& owner, const CRect& main, const CRect& work,
                                  int anchorX, const CRect& current) {
  const int w = size.cx + kPlaceSlack;
  const int h = size.cy;
  const auto accepts = [&](CPoint at, const CRect& avoid, bool anchorTest) {
    const CRect rect(at.x, at.y, at.x + w, at.y + h);
    if (at.x < 0 || at.y < 0 || PartlyOverlaps(rect, work) || PartlyOverlaps(rect, avoid)) return false;
    return !(anchorTest && anchorX >= rect.left && anchorX < rect.right);
  };
  const std::vector<CPoint> beside = {{owner.left - w, owner.top},
                                      {owner.left - w, owner.bottom - h},
                                      {owner.right, owner.top},
                                      {owner.right, owner.bottom - h}};
  const std::vector<CPoint> aboveBelow = {{owner.left, owner.top - h},
                                          {owner.right - w, owner.top - h},
                                          {owner.left, owner.bottom},
                                          {owner.right - w, owner.bottom}};
  const auto corners = [&](const CRect& r) {
    return std::vector<CPoint>{{r.left, r.top}, {r.left, r.bottom - h}, {r.right - w, r.top}, {r.right - w, r.bottom - h}};
  };
  struct Group {
    std::vector<CPoint> candidates;
    const CRect& avoid;
    bool anchorTest;
  };
  const std::vector<Group> groups = {{w < h ? beside : aboveBelow, main, false},
                                     {w < h ? aboveBelow : beside, main, false},
                                     {corners(owner), main, true},
                                     {corners(main), main, true},
                                     {corners(main), current, true}};
  for (const Group& group : groups)
    for (const CPoint& at : group.candidates)
      if (accepts(at, group.avoid, group.anchorTest)) return at;
  return main.TopLeft();
}

bool CInspector::BuildFixedLayout(const std::vector<CInspectItem>& items, int textHeight, int columnMode,
                                  int screenWidth, const std::function<int(const std::string&)>& measure,
                                  FixedLayout* layout) {
  const int count = static_cast<int>(items.size());
  if (count == 0 || columnMode <= 0 || layout == nullptr) return false;
  int columns = columnMode;
  while (columns > 0) {
    const int rows = CeilDiv(count, columns);
    const int used = CeilDiv(count, rows);
    std::vector<std::pair<int, int>> widths = ColumnWidths(items, rows, used, measure);
    const int width = ColumnsWidth(widths, used, textHeight);
    if (width <= screenWidth - kScreenMargin) {
      layout->columns = used;
      layout->rows = CeilDiv(count, used);
      layout->width = width;
      layout->height = (layout->rows + 3) * kSpacing + layout->rows * textHeight;
      layout->widths = std::move(widths);
      return true;
    }
    columns = used - 1;
  }
  return false;
}

CInspector::RowFit CInspector::FitRows(int textHeight, int wanted, int screenHeight, const FixedLayout& layout,
                                       int* firstRow) {
  RowFit fit{1, textHeight + 4 * kSpacing};
  while (fit.height < wanted && fit.height <= screenHeight - kScreenMargin && fit.height < layout.height) {
    ++fit.rows;
    fit.height += kSpacing + textHeight;
  }
  if (fit.rows >= layout.rows) {
    fit.rows = layout.rows;
    if (firstRow != nullptr) *firstRow = 0;
  }
  if (firstRow != nullptr && *firstRow + fit.rows > layout.rows) *firstRow = std::max(0, layout.rows - fit.rows);
  return fit;
}

int CInspector::ScrollTarget(UINT code, int position, int firstRow, int visibleRows, int fixedRows) {
  const int last = std::max(0, fixedRows - visibleRows);
  switch (code) {
    case SB_LINEUP: return std::max(0, firstRow - 1);
    case SB_LINEDOWN: return std::min(last, firstRow + 1);
    case SB_PAGEUP: return std::max(0, firstRow - visibleRows);
    case SB_PAGEDOWN: return std::min(last, firstRow + visibleRows);
    case SB_THUMBPOSITION: return position;
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    default: return firstRow;  // thumb tracking and the end of a scroll change nothing
  }
}

size_t CInspector::LayoutForHeight(const std::vector<Layout>& layouts, int height) {
  if (layouts.empty()) return 0;
  // The layouts go from narrow and tall to wide and low: the first not taller than the length is the tallest.
  for (size_t i = 0; i < layouts.size(); ++i)
    if (layouts[i].height <= height) return i;
  return layouts.size() - 1;
}

size_t CInspector::LayoutForWidth(const std::vector<Layout>& layouts, int width) {
  size_t chosen = 0;
  for (size_t i = 0; i < layouts.size(); ++i)
    if (layouts[i].width <= width) chosen = i;
  return chosen;
}

const CInspector::Layout* CInspector::GetCurrentLayout() const {
  return m_current < m_layouts.size() ? &m_layouts[m_current] : nullptr;
}

CSize CInspector::ArrangedSize() const {
  if (m_columnMode > 0) return CSize(m_fixed.width, m_fixed.height);
  const Layout* layout = GetCurrentLayout();
  return layout != nullptr ? CSize(layout->width, layout->height) : CSize(0, 0);
}

void CInspector::SetUpScrollBar() {
  if (m_scroll.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Range 0 to the fixed rows, a page one more than the rows shown: all rows shown, the bar is not needed.
  m_scrollShown = m_columnMode > 0 && m_fixed.rows > m_visibleRows;
  if (!m_scrollShown) {
    m_scroll.ShowWindow(SW_HIDE);
    return;
  }
  m_scroll.SetScrollRange(0, m_fixed.rows, FALSE);
  m_scroll.SetPageSize(m_visibleRows + 1, FALSE);
  m_scroll.SetScrollPos(m_firstRow, TRUE);
  const int width = ::GetSystemMetrics(SM_CXVSCROLL);
  const int inset = 3 * kSpacing / 2;
  m_scroll.MoveWindow(client.right - inset - width, inset, width, client.Height() - 3 * kSpacing, TRUE);
  m_scroll.ShowWindow(SW_SHOWNA);
}

CSize CInspector::CalcDynamicLayout(int length, DWORD mode) {
  if ((mode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
    if ((mode & LM_STRETCH) == 0) return m_size;
    return (mode & LM_HORZDOCK) != 0 ? CSize(kDockStretch, m_size.cy) : CSize(m_size.cx, kDockStretch);
  }
  const int screenHeight = CScreenDC().GetDeviceCaps(VERTRES);
  const int scrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
  if ((mode & LM_MRUWIDTH) != 0) {
    if (m_columnMode > 0) {
      m_firstRow = 0;
      const RowFit fit = FitRows(m_textHeight, m_fixed.height, screenHeight, m_fixed, &m_firstRow);
      m_visibleRows = fit.rows;
      SetUpScrollBar();
      m_size = CSize(m_fixed.width + (m_scrollShown ? scrollWidth : 0), fit.height);
    } else {
      m_scrollShown = false;
      if (m_scroll.GetSafeHwnd() != nullptr) m_scroll.ShowWindow(SW_HIDE);
    }
    return m_size;
  }
  if ((mode & LM_LENGTHY) != 0) {
    if (m_columnMode > 0) {
      const RowFit fit = FitRows(m_textHeight, length, screenHeight, m_fixed, &m_firstRow);
      m_visibleRows = fit.rows;
      SetUpScrollBar();
      return CSize(m_fixed.width + (m_scrollShown ? scrollWidth : 0), fit.height);
    }
    m_current = LayoutForHeight(m_layouts, length);
  } else {
    if (m_columnMode > 0) return m_size;
    m_current = LayoutForWidth(m_layouts, length);
  }
  m_size = ArrangedSize();
  Invalidate(FALSE);
  return m_size;
}

BOOL CInspector::BuildAtSize(int size, CSize screen) {
  if (!CFontMgr2::GetTextFontRef(size, &m_font) || m_font == nullptr) return FALSE;
  m_textHeight = m_font->GetHeight();
  const auto measure = [this](const std::string& text) { return Measure(text); };
  m_current = 0;
  m_firstRow = 0;
  if (m_columnMode > 0) {
    m_layouts.clear();
    m_fixed = FixedLayout();
    return BuildFixedLayout(m_items, m_textHeight, m_columnMode, screen.cx, measure, &m_fixed) ? TRUE : FALSE;
  }
  m_layouts = BuildLayouts(m_items, m_textHeight, screen, measure);
  return m_layouts.empty() ? FALSE : TRUE;
}

BOOL CInspector::Rebuild() {
  CScreenDC screenDC;
  CSize screen(screenDC.GetDeviceCaps(HORZRES), screenDC.GetDeviceCaps(VERTRES));
  const std::vector<CRect> monitors = EnumDisplayMonitorRects();
  if ((screen.cx <= 0 || screen.cy <= 0) && !monitors.empty())
    screen = CSize(monitors.front().Width(), monitors.front().Height());
  // A font size whose lines fit no layout falls back to the frame's size.
  for (int size : {m_fontSize, kFontSize}) {
    if (BuildAtSize(size, screen)) {
      m_size = ArrangedSize();
      return TRUE;
    }
  }
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CInspector::Rebuild() %zu lines fit no layout on a screen of %dx%d%s",
            m_items.size(), static_cast<int>(screen.cx), static_cast<int>(screen.cy),
            m_font == nullptr ? " (no font)" : "");
  return FALSE;
}

void CInspector::SetFontAndMode(int fontSize, int columnMode) {
  const int previous = m_fontSize;
  m_fontSize = fontSize;
  m_columnMode = std::max(columnMode, 0);
  if (!m_items.empty()) {
    // Rebuild tries the new size and then the frame's; the size that worked before comes between them.
    if (!Rebuild()) {
      m_fontSize = previous;
      if (!Rebuild()) return;
    }
  }
  if (GetSafeHwnd() != nullptr) {
    CalcDynamicLayout(0, LM_MRUWIDTH);
    Invalidate(FALSE);
  }
}

void CInspector::PlaceBeside(CPoint anchor) {
  if (m_size.cx <= 0 || m_size.cy <= 0) return;
  CRect owner, main;
  if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr) m_owner->GetWindowRect(&owner);
  if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->GetWindowRect(&main);
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  const CRect work = areas.empty() ? main : areas.front();
  CMiniDockFrameWnd* floating = GetDockingFrame();
  const CSize outer(m_size.cx + 2 * CInspectFrame::kBorder, m_size.cy + 2 * CInspectFrame::kBorder);
  CRect current;
  if (floating != nullptr) floating->GetWindowRect(&current);
  const CPoint at = m_owner != nullptr ? ChoosePosition(outer, owner, main, work, anchor.x, current) : CPoint(0, 0);
  KeepPlace();
  if (floating != nullptr && at != current.TopLeft()) floating->MoveTo(at);
}

void CInspector::KeepPlace() {
  if (CMiniDockFrameWnd* floating = GetDockingFrame(); floating != nullptr && m_size.cx > 0 && m_size.cy > 0)
    floating->SetClientSize(m_size);
  SetUpScrollBar();
}

void CInspector::ShowItems(CWnd* owner, CPoint anchor, int kind, int area, const std::vector<CInspectItem>& items,
                           BOOL follow, BOOL show) {
  if (GetSafeHwnd() == nullptr) return;
  if (!show) {
    HideBar();
    return;
  }
  const size_t count = std::min(items.size(), static_cast<size_t>(kMaxItems));
  const std::vector<CInspectItem> lines(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count));
  const bool same = owner == m_owner && kind == m_kind && lines.size() == m_items.size();
  if (same && !IsFloatingShown()) return;
  const auto measure = [this](const std::string& text) { return Measure(text); };
  const std::pair<int, int> before = WidestTexts(m_items, measure);
  const std::pair<int, int> after = WidestTexts(lines, measure);
  const bool wider = before.first < after.first || before.second < after.second ||
                     before.first + before.second < after.first + after.second;
  const bool wasShown = IsFloatingShown() != FALSE;
  CRect frame;
  if (CMiniDockFrameWnd* floating = GetDockingFrame()) floating->GetWindowRect(&frame);
  CRect ownerRect;
  if (owner != nullptr && owner->GetSafeHwnd() != nullptr) owner->GetWindowRect(&ownerRect);
  m_owner = owner;
  m_kind = kind;
  m_area = area;
  m_items = lines;
  if (!same || wider) {
    if (!Rebuild()) {
      HideBar();
      return;
    }
    // The size used last after a rebuild: the fixed mode fits its rows and starts at its first.
    CalcDynamicLayout(0, LM_MRUWIDTH);
  }
  if (!wasShown || NeedsNewPlace(same, wider, follow != FALSE, frame, ownerRect, anchor.x))
    PlaceBeside(anchor);
  else
    KeepPlace();
  if (!wasShown) ShowFloating(TRUE);
  Invalidate(FALSE);
  UpdateWindow();
}

bool CInspector::NeedsNewPlace(bool same, bool wider, bool follow, const CRect& frame, const CRect& owner,
                               int anchorX) {
  const bool overFrame = anchorX >= frame.left && anchorX < frame.right;
  const bool nearFrame = anchorX >= frame.left - kFollowReach && anchorX < frame.right + kFollowReach;
  if (!same) {
    // New lines: a bar the user left over its chart stays there while the anchor is not under it and the lines
    // need no wider columns; anywhere else it goes beside the chart again.
    CRect common;
    const bool inside = !frame.IsRectEmpty() && common.IntersectRect(frame, owner) && common == frame;
    return wider || !inside || overFrame;
  }
  // Wider lines move the bar unless the anchor is well clear of it; otherwise only an anchor coming within reach
  // moves a bar that follows it.
  if (wider) return nearFrame;
  return follow && nearFrame;
}

void CInspector::HideBar() {
  if (GetSafeHwnd() != nullptr) ShowFloating(FALSE);
  // The hide itself forgot the lines (WM_WINDOWPOSCHANGED); a bar that was hidden already forgets them here.
  Forget();
}

void CInspector::Forget() {
  m_items.clear();
  m_layouts.clear();
  m_current = 0;
  m_fixed = FixedLayout();
  m_firstRow = 0;
  m_visibleRows = 0;
  m_kind = kNoLayoutKind;
  m_area = -1;
  m_owner = nullptr;
}

void CInspector::OnSize(UINT type, int cx, int cy) {
  CDialogBar::OnSize(type, cx, cy);
  // The ground of the new size is filled again, under cells that may now lie elsewhere.
  Invalidate(TRUE);
}

void CInspector::OnClose() {
  // Closing the bar ends the inspector; the frame then hides the bar.
  if (m_onClose) {
    m_onClose();
    return;
  }
  HideBar();
}

void CInspector::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const COLORREF back = m_colors != nullptr ? m_colors->GetColor(kBackColor) : RGB(0, 0, 0);
  // Windows fills the bar with the button face when it is sized and paints only the cells over it; every paint
  // here draws the whole window, so that ground comes first.
  dc.FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
  // The columns drawn, the rows each shows and how far apart their first items lie.
  const Layout* layout = GetCurrentLayout();
  const bool fixed = m_columnMode > 0;
  if (m_font == nullptr || (fixed ? m_fixed.widths.empty() : layout == nullptr)) return;
  const std::vector<std::pair<int, int>>& widths = fixed ? m_fixed.widths : layout->widths;
  const int rowsShown = fixed ? m_visibleRows : layout->rows;
  const int stride = fixed ? m_fixed.rows : layout->rows;
  const int skipped = fixed ? m_firstRow : 0;
  CFont* old = dc.SelectObject(&m_font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  const int gap = m_textHeight;
  int x = 0;
  for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
    const auto [nameWidth, valueWidth] = widths[static_cast<size_t>(column)];
    for (int row = 0; row < rowsShown; ++row) {
      const size_t index = static_cast<size_t>(column * stride + skipped + row);
      if (index >= m_items.size()) break;
      const CInspectItem& item = m_items[index];
      const int y = row * m_textHeight + kSpacing * (row + 2);
      const int left = x + 2 * kSpacing;
      const int cellTop = y - kSpacing / 2;
      const int cellBottom = y + kSpacing + m_textHeight;
      // Opaque cells, so a line that changes in place leaves nothing of its old text.
      dc.SetBkColor(back);
      dc.SetTextColor(item.colour);
      const CRect nameCell(left - kSpacing / 2, cellTop, left + gap / 2 + nameWidth, cellBottom);
      dc.ExtTextOut(left, y, ETO_OPAQUE, &nameCell, item.name);
      const int valueX = left + nameWidth + gap;
      const CRect valueCell(left + nameWidth + gap / 2, cellTop, valueX + 3 * kSpacing / 2 + valueWidth + 1, cellBottom);
      dc.ExtTextOut(valueX, y, ETO_OPAQUE, &valueCell, item.value);
      // The mark after the value text, half a digit further: an arrow up or down, or an equals sign.
      const int markX = valueX + Measure(item.value) + Measure("9") / 2;
      const CRect markBox(markX, cellTop, markX + Measure(item.mark), cellBottom);
      if (item.mark == "U" || item.mark == "D") {
        const int colour = item.mark == "U" ? kUpColor : kDownColor;
        CDrawFunc::DrawArrow(&dc, markBox, item.mark == "U" ? TRUE : FALSE,
                             m_colors != nullptr ? m_colors->GetColor(colour) : item.colour);
      } else if (item.mark == "N") {
        CRect box = markBox;
        dc.SetTextColor(m_colors != nullptr ? m_colors->GetColor(kFlatColor) : item.colour);
        dc.DrawText("=", &box, DT_SINGLELINE | DT_VCENTER);
      }
    }
    // The cells past the last line are cleared.
    for (int row = 0; row < rowsShown; ++row) {
      if (static_cast<size_t>(column * stride + skipped + row) < m_items.size()) continue;
      const int y = row * m_textHeight + kSpacing * (row + 2);
      const int left = x + 2 * kSpacing;
      dc.FillSolidRect(CRect(left - kSpacing / 2, y - kSpacing / 2,
                             left + nameWidth + gap + 3 * kSpacing / 2 + valueWidth, y + kSpacing + m_textHeight),
                       back);
    }
    x += valueWidth + 2 * kSpacing + nameWidth + gap;
  }
  CRect edge = client;
  edge.DeflateRect(kSpacing, kSpacing);
  dc.Draw3dRect(edge, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  dc.SelectObject(old);
}

void CInspector::Scroll(UINT code, int position) {
  if (m_columnMode <= 0) return;
  const int target = ScrollTarget(code, position, m_firstRow, m_visibleRows, m_fixed.rows);
  if (target == m_firstRow) return;
  m_firstRow = target;
  if (m_scroll.GetSafeHwnd() != nullptr) m_scroll.SetScrollPos(m_firstRow, TRUE);
  Invalidate(FALSE);
  UpdateWindow();
}

LRESULT CInspector::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_TOOL_CHANGED:
      // Another window's tool took over: the lines are not its.
      if (reinterpret_cast<CWnd*>(lParam) != m_owner) HideBar();
      return 0;
    case WM_SECTOR_NOTIFY:
      Invalidate(FALSE);
      return 0;
    case WM_VSCROLL:
      Scroll(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = CDialogBar::WindowProc(message, wParam, lParam);
      // However the bar was hidden (its frame closed, the main frame's bar handling), it forgets its lines, so
      // the next show rebuilds everything.
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
      if (pos != nullptr && (pos->flags & SWP_HIDEWINDOW) != 0) Forget();
      return result;
    }
    default:
      return CDialogBar::WindowProc(message, wParam, lParam);
  }
}
