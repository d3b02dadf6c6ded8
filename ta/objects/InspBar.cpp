#include "ta/objects/InspBar.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "ext/base/KVLog.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/ScreenDC.h"
#include "platform/ui/SysColor.h"
#include "ta/objects/InspConstants.h"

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
  if (!CreateEx(WS_EX_TOOLWINDOW, "Inspector", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU, CRect(0, 0, 0, 0), frame,
                id)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CInspector::Create() the bar window cannot be made");
    return FALSE;
  }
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
    layout.width = (2 * columns + 3) * kSpacing;
    for (int column = 0; column < columns; ++column) {
      const int first = column * rows;
      const int last = std::min(count, first + rows);
      if (first >= count) break;
      const std::vector<CInspectItem> part(items.begin() + first, items.begin() + last);
      auto [name, value] = WidestTexts(part, measure);
      value += kSpacing;
      layout.widths.emplace_back(name, value);
      layout.width += value + gap + name;
    }
    if (layout.height <= screen.cy - kScreenMargin && layout.width <= screen.cx) layouts.push_back(std::move(layout));
  }
  return layouts;
}

CPoint CInspector::ChoosePosition(CSize size, const CRect& owner, const CRect& main, const CRect& work,
                                  int anchorX) {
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
    bool anchorTest;
  };
  const std::vector<Group> groups = {{w < h ? beside : aboveBelow, false},
                                     {w < h ? aboveBelow : beside, false},
                                     {corners(owner), true},
                                     {corners(main), true}};
  for (const Group& group : groups)
    for (const CPoint& at : group.candidates)
      if (accepts(at, main, group.anchorTest)) return at;
  return main.TopLeft();
}

const CInspector::Layout* CInspector::GetCurrentLayout() const {
  return m_layouts.empty() ? nullptr : &m_layouts.front();
}

BOOL CInspector::Rebuild() {
  CScreenDC screenDC;
  CSize screen(screenDC.GetDeviceCaps(HORZRES), screenDC.GetDeviceCaps(VERTRES));
  const std::vector<CRect> monitors = EnumDisplayMonitorRects();
  if ((screen.cx <= 0 || screen.cy <= 0) && !monitors.empty())
    screen = CSize(monitors.front().Width(), monitors.front().Height());
  const auto measure = [this](const std::string& text) { return Measure(text); };
  // A font size whose lines fit no layout falls back to the frame's size.
  for (int size : {m_fontSize, kFontSize}) {
    if (!CFontMgr2::GetTextFontRef(size, &m_font) || m_font == nullptr) continue;
    m_textHeight = m_font->GetHeight();
    m_layouts = BuildLayouts(m_items, m_textHeight, screen, measure);
    if (!m_layouts.empty()) return TRUE;
  }
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CInspector::Rebuild() %zu lines fit no layout on a screen of %dx%d%s",
            m_items.size(), static_cast<int>(screen.cx), static_cast<int>(screen.cy),
            m_font == nullptr ? " (no font)" : "");
  return FALSE;
}

void CInspector::PlaceBeside(CPoint anchor) {
  const Layout* layout = GetCurrentLayout();
  if (layout == nullptr) return;
  CRect owner, main;
  if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr) m_owner->GetWindowRect(&owner);
  if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->GetWindowRect(&main);
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  const CRect work = areas.empty() ? main : areas.front();
  const CPoint at = m_owner != nullptr ? ChoosePosition(CSize(layout->width, layout->height), owner, main, work, anchor.x)
                                       : CPoint(0, 0);
  MoveWindow(at.x, at.y, layout->width, layout->height, TRUE);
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
  if (same && !IsWindowVisible()) return;
  const auto measure = [this](const std::string& text) { return Measure(text); };
  const std::pair<int, int> before = WidestTexts(m_items, measure);
  const std::pair<int, int> after = WidestTexts(lines, measure);
  const bool wider = before.first < after.first || before.second < after.second ||
                     before.first + before.second < after.first + after.second;
  const bool wasShown = IsWindowVisible() != FALSE;
  m_owner = owner;
  m_kind = kind;
  m_area = area;
  m_items = lines;
  if (!same || wider) {
    if (!Rebuild()) {
      HideBar();
      return;
    }
  }
  CRect frame;
  GetWindowRect(&frame);
  const bool nearAnchor = anchor.x >= frame.left - kFollowReach && anchor.x < frame.right + kFollowReach;
  // A bar already beside its chart stays where it is unless its lines grew or the anchor comes near it.
  if (!wasShown || !same || wider || (follow && nearAnchor)) PlaceBeside(anchor);
  if (!wasShown) ShowWindow(SW_SHOWNOACTIVATE);
  Invalidate(FALSE);
  UpdateWindow();
}

void CInspector::HideBar() {
  if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
  m_items.clear();
  m_layouts.clear();
  m_kind = kNoLayoutKind;
  m_area = -1;
  m_owner = nullptr;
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
  dc.FillSolidRect(client, back);
  const Layout* layout = GetCurrentLayout();
  if (layout == nullptr || m_font == nullptr) return;
  CFont* old = dc.SelectObject(&m_font->GetFont());
  dc.SetBkMode(TRANSPARENT);
  const int gap = m_textHeight;
  int x = 0;
  for (int column = 0; column < static_cast<int>(layout->widths.size()); ++column) {
    const auto [nameWidth, valueWidth] = layout->widths[static_cast<size_t>(column)];
    for (int row = 0; row < layout->rows; ++row) {
      const size_t index = static_cast<size_t>(column * layout->rows + row);
      if (index >= m_items.size()) break;
      const CInspectItem& item = m_items[index];
      const int y = row * m_textHeight + kSpacing * (row + 2);
      const int left = x + 2 * kSpacing;
      dc.SetTextColor(item.colour);
      dc.ExtTextOut(left, y, 0, nullptr, item.name);
      const int valueX = left + nameWidth + gap;
      dc.ExtTextOut(valueX, y, 0, nullptr, item.value);
      const int markX = valueX + Measure(item.value) + Measure("9") / 2;
      if (item.mark == "U" || item.mark == "D" || item.mark == "N") {
        const int colour = item.mark == "U" ? kUpColor : item.mark == "D" ? kDownColor : kFlatColor;
        dc.SetTextColor(m_colors != nullptr ? m_colors->GetColor(colour) : item.colour);
        dc.ExtTextOut(markX, y, 0, nullptr, item.mark == "U" ? "\xE2\x96\xB2" : item.mark == "D" ? "\xE2\x96\xBC" : "=");
      }
    }
    x += valueWidth + 2 * kSpacing + nameWidth + gap;
  }
  CRect edge = client;
  edge.DeflateRect(kSpacing, kSpacing);
  dc.Draw3dRect(edge, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  dc.SelectObject(old);
}
