#include "news/TANewsWnd.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "config/ColorSet.h"
#include "ext/base/KvMessage.h"
#include "platform/core/TextCompare.h"
#include "ext/marketdata/RUZiziz.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {

// The provider code asking for the headlines of every provider.
constexpr int kAllProviders = 0;
constexpr int kNewsTextInset = 2;

// The date days before a YYYYMMDD date, as YYYYMMDD.
int DaysBefore(int date, int days) {
  using namespace std::chrono;
  const year_month_day ymd{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)},
                           day{static_cast<unsigned>(date % 100)}};
  if (!ymd.ok()) return date;
  const year_month_day back{sys_days{ymd} - std::chrono::days{days}};
  return static_cast<int>(back.year()) * 10000 + static_cast<int>(static_cast<unsigned>(back.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(back.day()));
}

bool ConcernsSymbol(const std::string& symbols, const std::string& symbol) {
  std::stringstream list(symbols);
  std::string item;
  while (std::getline(list, item, ','))
    if (!item.empty() && EqualsNoCase(item, symbol)) return true;
  return false;
}

}  // namespace

BOOL CTANewsWnd::CreateNewsWnd(CWnd* parent, UINT id) {
  return Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), parent, id);
}

int CTANewsWnd::GetFirstDate() const {
  return m_mode == kModeSpan && m_span > 1 ? DaysBefore(m_date, m_span - 1) : m_date;
}

void CTANewsWnd::SetCriteria(const std::string& symbol, const std::string& date, int span, int mode) {
  m_symbol = symbol;
  m_date = std::atoi(date.c_str());
  m_span = std::max(0, span);
  m_mode = mode;
  Reload();
}

void CTANewsWnd::Reload() {
  m_items.clear();
  m_selected = -1;
  std::vector<HQNewsRecord> all;
  if (!m_symbol.empty() && m_date > 0 && HQGetNewsList(kAllProviders, 0, &all)) {
    const int first = GetFirstDate();
    for (HQNewsRecord& record : all)
      if (record.date >= first && record.date <= m_date && ConcernsSymbol(record.symbols, m_symbol))
        m_items.push_back(std::move(record));
    std::stable_sort(m_items.begin(), m_items.end(), [](const HQNewsRecord& a, const HQNewsRecord& b) {
      return a.date != b.date ? a.date > b.date : a.time > b.time;
    });
  }
  if (!m_items.empty()) m_selected = 0;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CTANewsWnd::ResetList() {
  m_items.clear();
  m_selected = -1;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

BOOL CTANewsWnd::OnDataNotify(int type) {
  if (std::find(std::begin(kNotifyTypes), std::end(kNotifyTypes), type) == std::end(kNotifyTypes)) return FALSE;
  Reload();
  return TRUE;
}

BOOL CTANewsWnd::OnKey(UINT key) {
  if (m_items.empty()) return FALSE;
  const int last = static_cast<int>(m_items.size()) - 1;
  switch (key) {
    case VK_UP:
      m_selected = std::max(0, m_selected - 1);
      break;
    case VK_DOWN:
      m_selected = std::min(last, m_selected + 1);
      break;
    case VK_RETURN:
      OpenSelectedStory();
      return TRUE;
    default:
      return FALSE;
  }
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
  return TRUE;
}

void CTANewsWnd::OpenSelectedStory() {
  if (m_selected < 0 || m_selected >= static_cast<int>(m_items.size())) return;
  const HQNewsRecord& item = m_items[m_selected];
  if (m_storyHandler) {
    m_storyHandler(item.provider, item.index);
    return;
  }
  std::string title, body;
  if (!HQGetNewsDetail(item.provider, item.index, &title, &body)) return;
  kvShowMessageStr(GetSafeHwnd(), title + "\n\n" + body, MB_OK);
}

void CTANewsWnd::OnColorsChanged(const CColorSet* colors) {
  m_colors = colors;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CTANewsWnd::Relayout() {
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

int CTANewsWnd::LineHeight(CDC* dc) const { return dc->GetTextExtent("Ag").cy + kNewsTextInset; }

void CTANewsWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  Paint(&dc, client);
}

void CTANewsWnd::DrawTo(CDC* dc, int sign) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // The caller has moved the context's origin to the window's place; sign only tells the direction it used.
  (void)sign;
  Paint(dc, client);
}

void CTANewsWnd::Paint(CDC* dc, const CRect& place) {
  const CColorSet* colours = m_colors != nullptr ? m_colors : GetWndColorSet(this);
  const COLORREF back = colours != nullptr ? colours->GetColor(kBackColor) : 0x000000;
  const COLORREF text = colours != nullptr ? colours->GetColor(kTextColor) : 0xFFFFFF;
  const COLORREF select = colours != nullptr ? colours->GetColor(kSelectColor) : 0x404040;
  dc->FillSolidRect(place, back);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(text);
  const int height = LineHeight(dc);
  int y = place.top;
  for (size_t i = 0; i < m_items.size() && y < place.bottom; ++i, y += height) {
    CRect line(place.left, y, place.right, y + height);
    if (static_cast<int>(i) == m_selected) dc->FillSolidRect(line, select);
    line.DeflateRect(kNewsTextInset, 0);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d  ", m_items[i].date / 10000,
                  m_items[i].date / 100 % 100, m_items[i].date % 100, m_items[i].time / 10000,
                  m_items[i].time / 100 % 100);
    dc->DrawText(stamp + m_items[i].title, line, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
  }
}

void CTANewsWnd::OnLButtonDown(UINT /*flags*/, CPoint point) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int height = LineHeight(&dc);
  const int line = height > 0 ? point.y / height : -1;
  if (line < 0 || line >= static_cast<int>(m_items.size())) return;
  m_selected = line;
  Invalidate(FALSE);
}
