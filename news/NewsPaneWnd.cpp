#include "news/NewsPaneWnd.h"

#include <algorithm>
#include <cstring>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "config/FontSize.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsCriteria.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/symbols/ListID.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/NewsDetailBar.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"

namespace {

constexpr int kNotifySymbolTable = 1;
constexpr int kNotifyDirectoryChange = 12;
constexpr int kNotifyGroupType = 13;
constexpr int kNotifyGroup = 14;
constexpr int kClrStripeFirst = 58;
constexpr int kClrStripeSecond = 59;
constexpr int kRowPadding = 6;
constexpr int kColumnGap = 8;
constexpr int kWheelNotch = 120;
constexpr int kWheelRows = 3;
constexpr size_t kTipMaxChars = 80;
constexpr int kListTypeNotWatched = 3;
constexpr const char* kTitleTime = "時間";
constexpr const char* kTitleProvider = "來源";
constexpr const char* kTitleHeadline = "標題";
constexpr const char* kTimeProbe = "00/00 00:00";
constexpr const char* kProviderProbe = "模擬財經通訊社";

// The time of a headline of the newest day; the month, day and minute of an older one, so the days part.
std::string TimeText(const CNewsItem& item, const std::string& newestDate) {
  const std::string t = item.TimeText();
  const std::string d = item.Date();
  if (t.size() != 6 || d.size() != 8) return t;
  if (d != newestDate) return d.substr(4, 2) + "/" + d.substr(6, 2) + " " + t.substr(0, 2) + ":" + t.substr(2, 2);
  return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

}  // namespace

CNewsPaneWnd::CNewsPaneWnd() = default;

CNewsPaneWnd::~CNewsPaneWnd() {
  if (m_toolTip) m_toolTip->Destroy();
  if (m_watchList != nullptr) m_watchList->Release();
}

bool CNewsPaneWnd::Register() { return RegisterPaneWndClass(PM_NEWS, RUNTIME_CLASS(CNewsPaneWnd)); }

CNewsModeData* CNewsPaneWnd::GetNewsModeData() const { return dynamic_cast<CNewsModeData*>(GetModeData(PM_NEWS)); }

void CNewsPaneWnd::InitialUpdate() {
  if (IsReady()) return;
  CNewsModeData* data = GetNewsModeData();
  if (data != nullptr && data->GetFilterSymbol()) RebuildWatchList();
  RefreshNewsArray();
  if (!m_toolTip && GetSafeHwnd() != nullptr) {
    auto tip = std::make_unique<CToolTipCtrl>();
    if (tip->Create(this)) {
      tip->SetHitTest([this](CPoint point, CRect* rect) {
        for (int i = m_top; i < m_top + GetVisibleRows(); ++i) {
          const CRect row = GetRowRect(i);
          if (!row.PtInRect(point)) continue;
          if (rect != nullptr) *rect = row;
          return i;
        }
        return -1;
      });
      tip->SetNeedTextHandler(
          [this](UINT id, CPoint) {
            const CNewsItem* item = m_newsArray ? m_newsArray->GetItemPtr(static_cast<int>(id)) : nullptr;
            return item != nullptr ? item->Headline() : std::string();
          },
          kTipMaxChars);
      m_toolTip = std::move(tip);
    }
  }
  CPaneWnd::InitialUpdate();
}

void CNewsPaneWnd::RebuildWatchList() {
  if (m_watchList != nullptr) m_watchList->Release();
  m_watchList = nullptr;
  CNewsModeData* data = GetNewsModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return;
  CListID* id = data->GetListID(1);
  CStockList* list = nullptr;
  if (id != nullptr && g_pStockMgr->CreateStockList(id, &list, 0)) m_watchList = list;
}

void CNewsPaneWnd::BuildCriteria(CNewsCriteria& criteria) {
  CNewsModeData* data = GetNewsModeData();
  if (g_pStockMgr != nullptr) g_pStockMgr->GetNewsCriteria(criteria);
  m_providerNames.clear();
  for (int i = 0; i < criteria.GetProviderCount(); ++i) {
    char entry[kNewsProviderRecordSize];
    if (criteria.GetProvider(i, entry)) m_providerNames[CNewsCriteria::ProviderCode(entry)] = CNewsCriteria::ProviderName(entry);
  }
  if (data == nullptr) return;
  criteria.SetCategoryFilter(data->GetFilterCat());
  criteria.SetProviderFilter(data->GetFilterProvider());
  criteria.SetSymbolFilter(data->GetFilterSymbol());
  const std::vector<std::string> providers = data->GetProviders();
  bool any = false;
  for (int i = 0; i < criteria.GetProviderCount(); ++i) {
    char entry[kNewsProviderRecordSize];
    criteria.GetProvider(i, entry);
    const std::string code = CNewsCriteria::ProviderCode(entry);
    const bool chosen = std::find(providers.begin(), providers.end(), code) != providers.end();
    criteria.SetProviderSelected(i, chosen ? 1 : 0);
    any = any || chosen;
  }
  // A provider filter that names none of the store's providers would show nothing: it is switched off and
  // saved so.
  if (!any) {
    criteria.SetProviderFilter(0);
    if (!providers.empty() || data->GetFilterProvider()) {
      data->SetProviders({});
      data->SetFilterProvider(0);
      SetModified(1, TRUE, FALSE);
    }
  }
  const std::vector<std::string> categories = data->GetCategories();
  for (int i = 0; i < criteria.GetCategoryCount(); ++i) {
    char entry[kNewsCategoryRecordSize];
    criteria.GetCategory(i, entry);
    const std::string code = CNewsCriteria::CategoryCode(entry);
    criteria.SetCategorySelected(i, std::find(categories.begin(), categories.end(), code) != categories.end());
  }
}

void CNewsPaneWnd::BuildFilter(CNewsCriteria& criteria, std::vector<std::string>& watch,
                               std::vector<std::string>& categories) {
  BuildCriteria(criteria);
  CNewsArray helper;
  helper.SetCage(nullptr, g_pStockMgr);
  helper.BuildSymbolFilter(m_watchList, nullptr, watch);
  if (criteria.IsCategoryFilterOn()) CNewsCriteria::CollectSelectedCategories(&criteria, categories);
}

BOOL CNewsPaneWnd::RebuildNewsArray(std::unique_ptr<CNewsArray>& target) {
  if (g_pStockMgr == nullptr) return FALSE;
  std::unique_ptr<CNewsArray> array(g_pStockMgr->CopyNewsArray());
  if (!array) return FALSE;
  CNewsCriteria criteria;
  std::vector<std::string> watch, categories;
  BuildFilter(criteria, watch, categories);
  array->Fill(&criteria, watch, categories, std::string(), std::string(), -1);
  target = std::move(array);
  return TRUE;
}

BOOL CNewsPaneWnd::RefreshNewsArray() {
  if (!RebuildNewsArray(m_newsArray)) return FALSE;
  m_top = 0;
  m_selected = m_newsArray->GetCount() > 0 ? 0 : -1;
  return TRUE;
}

void CNewsPaneWnd::ApplySettings() {
  CNewsModeData* data = GetNewsModeData();
  if (data != nullptr && data->GetFilterSymbol()) RebuildWatchList();
  RefreshNewsArray();
  Invalidate();
}

LRESULT CNewsPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(wParam, lParam);
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) Invalidate();
      return 0;
    case WM_PANE_RELOAD:
      Reload();
      return 0;
    case WM_PANE_LISTID:
      return TakeListID(wParam, lParam);
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}

LRESULT CNewsPaneWnd::OnDataNotify(WPARAM type, LPARAM payload) {
  if (!IsReady()) return 0;
  CNewsModeData* data = GetNewsModeData();
  switch (static_cast<int>(type)) {
    case kNotifySymbolTable:
    case kNotifyGroupType:
    case kNotifyGroup:
      if (data == nullptr || !data->GetFilterSymbol()) break;
      RebuildWatchList();
      RefreshNewsArray();
      Invalidate();
      break;
    case kNotifyDirectoryChange:
    case HQ_NOTIFY_NEWS:
    case HQ_NOTIFY_NEWS_SUNRISE:
    case HQ_NOTIFY_NEWS_TICK_LIST: {
      std::unique_ptr<CNewsArray> fresh;
      if (!RebuildNewsArray(fresh)) break;
      const int before = m_newsArray ? m_newsArray->GetCount() : 0;
      // The same number of filtered headlines: nothing the list shows changed.
      if (fresh->GetCount() == before) break;
      m_newsArray = std::move(fresh);
      m_top = std::min(m_top, std::max(0, m_newsArray->GetCount() - 1));
      if (m_selected >= m_newsArray->GetCount()) m_selected = m_newsArray->GetCount() - 1;
      Invalidate();
      break;
    }
    case HQ_NOTIFY_NEWS_TICK: {
      if (!m_newsArray || payload == 0) break;
      CNewsCriteria criteria;
      std::vector<std::string> watch, categories;
      BuildFilter(criteria, watch, categories);
      const auto& key = *reinterpret_cast<const HQNewsKey*>(payload);
      if (m_newsArray->Insert(key, &criteria, watch, categories, std::string(), std::string(), -1) == 0) break;
      // A reader who scrolled down keeps the rows he looks at; the selection stays on its headline.
      const bool atNewest = m_top == 0;
      int at = 0;
      while (at < m_newsArray->GetCount() && !m_newsArray->IsItem(at, key)) ++at;
      if (!atNewest && at <= m_top) ++m_top;
      if (m_selected >= at && m_selected >= 0) ++m_selected;
      if (m_selected < 0) m_selected = 0;
      Invalidate();
      break;
    }
    case HQ_NOTIFY_NEWS_DETAIL: {
      // The story the bar shows arrived after its headline: the bar shows it again.
      if (payload == 0 || m_shown.provider[0] == '\0') break;
      const auto& key = *reinterpret_cast<const HQNewsKey*>(payload);
      if (std::strncmp(key.provider, m_shown.provider, sizeof key.provider) != 0 ||
          std::strncmp(key.date, m_shown.date, sizeof key.date) != 0 || key.first != m_shown.newsId)
        break;
      IPaneMainFrame* frame = GetPaneMainFrame(this);
      INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
      if (bar != nullptr) bar->ShowNewsItem(&m_shown);
      break;
    }
    default:
      break;
  }
  return 0;
}

// A list of the page's link group becomes the watch list while the symbol filter is on; a list of type 3 is
// not a watch list.
BOOL CNewsPaneWnd::TakeListID(WPARAM listId, LPARAM text) {
  CNewsModeData* data = GetNewsModeData();
  if (!IsReady() || data == nullptr || !data->GetFilterSymbol() || listId == 0) return FALSE;
  CListID id = *reinterpret_cast<const CListID*>(listId);
  if (text != 0) id.SetData(id.GetType(), reinterpret_cast<const char*>(text), 1);
  if (id.GetType() == kListTypeNotWatched) return FALSE;
  const CListID* current = data->GetListID(1);
  if (current != nullptr && current->GetType() == id.GetType() && current->GetName() == id.GetName()) return FALSE;
  data->SetListID(id);
  RebuildWatchList();
  RefreshNewsArray();
  SetModified(1, TRUE, FALSE);
  Invalidate();
  return TRUE;
}

// The store drops the headlines of the pane's providers (all without a provider filter) and asks the service
// for them again; the list is empty until they are back.
void CNewsPaneWnd::Reload() {
  CNewsModeData* data = GetNewsModeData();
  if (!IsReady() || data == nullptr || g_pStockMgr == nullptr) return;
  const std::vector<std::string> providers = data->GetProviders();
  if (!providers.empty())
    for (const std::string& code : providers) g_pStockMgr->RemoveProviderNews(code);
  else
    g_pStockMgr->ClearNewsList();
  if (m_newsArray) m_newsArray->RefreshNews(providers.empty() ? nullptr : &providers);
  m_top = 0;
  m_selected = -1;
  Invalidate();
}

BOOL CNewsPaneWnd::ShowInNewsBar() {
  CNewsModeData* data = GetNewsModeData();
  const int type = data != nullptr ? data->GetType() : CNewsModeData::kDefaultType;
  if (type != 1 || !m_newsArray || m_selected < 0 || m_selected >= m_newsArray->GetCount()) return FALSE;
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
  if (bar == nullptr) return FALSE;
  m_shown = m_newsArray->GetItemPtr(m_selected)->Record;
  return bar->ShowNewsItem(&m_shown);
}

CFontRef CNewsPaneWnd::ListFont() {
  CNewsModeData* data = GetNewsModeData();
  return data != nullptr ? data->GetFontRef(0) : CFontRef();
}

int CNewsPaneWnd::RowHeight() {
  CFontRef font = ListFont();
  CDC dc;
  const int height = font ? static_cast<int>(font->CalcTextSize(&dc, "國").cy) : 0;
  return (height > 0 ? height : dc.GetTextExtent("國").cy) + kRowPadding;
}

int CNewsPaneWnd::TitleHeight() {
  CNewsModeData* data = GetNewsModeData();
  return data == nullptr || data->GetShowTitle() ? RowHeight() : 0;
}

int CNewsPaneWnd::GetVisibleRows() const {
  CRect rect;
  GetClientRect(&rect);
  auto* self = const_cast<CNewsPaneWnd*>(this);
  const int rows = (rect.Height() - self->TitleHeight()) / std::max(1, self->RowHeight());
  return std::max(rows, 1);
}

CRect CNewsPaneWnd::GetRowRect(int index) {
  CRect client;
  GetClientRect(&client);
  const int row = index - m_top;
  if (!m_newsArray || index >= m_newsArray->GetCount() || row < 0 || row >= GetVisibleRows()) return CRect();
  const int top = TitleHeight() + row * RowHeight();
  return CRect(0, top, client.right, top + RowHeight());
}

std::string CNewsPaneWnd::ProviderName(const std::string& code) const {
  auto found = m_providerNames.find(code);
  return found != m_providerNames.end() ? found->second : code;
}

void CNewsPaneWnd::OnPaint(CDC& dc) { DrawBuffered(&dc); }

void CNewsPaneWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colors = GetWndColorSet(this);
  auto color = [&](int index, COLORREF fallback) { return colors != nullptr ? colors->GetColor(index) : fallback; };
  dc->FillSolidRect(rect, color(CLR_BACKGROUND, RGB(0, 0, 0)));
  dc->SetBkMode(TRANSPARENT);
  CFontRef font = ListFont();
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  const int rowHeight = RowHeight();
  const int timeWidth = dc->GetTextExtent(kTimeProbe).cx + kColumnGap;
  const int providerWidth = dc->GetTextExtent(kProviderProbe).cx + kColumnGap;
  int y = 0;
  if (TitleHeight() > 0) {
    dc->FillSolidRect(CRect(0, 0, rect.right, rowHeight), color(CLR_GRID_HEADER_BACK, RGB(40, 40, 40)));
    dc->SetTextColor(color(CLR_GRID_HEADER_TEXT, RGB(255, 255, 255)));
    CRect cell(kColumnGap / 2, 0, timeWidth, rowHeight);
    dc->DrawText(kTitleTime, cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    cell = CRect(timeWidth, 0, timeWidth + providerWidth, rowHeight);
    dc->DrawText(kTitleProvider, cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    cell = CRect(timeWidth + providerWidth, 0, rect.right, rowHeight);
    dc->DrawText(kTitleHeadline, cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    y = rowHeight;
  }
  const std::string newestDate =
      m_newsArray && m_newsArray->GetCount() > 0 ? m_newsArray->GetItemPtr(0)->Date() : std::string();
  const int count = m_newsArray ? m_newsArray->GetCount() : 0;
  for (int i = m_top; i < count && y < rect.bottom; ++i, y += rowHeight) {
    const CNewsItem* item = m_newsArray->GetItemPtr(i);
    const CRect row(0, y, rect.right, y + rowHeight);
    COLORREF back = color(item->Stripe ? kClrStripeFirst : kClrStripeSecond, RGB(0, 0, 0));
    if (i == m_selected) back = color(CLR_GRID_SELECT_BACK, RGB(0, 0, 128));
    dc->FillSolidRect(row, back);
    dc->SetTextColor(color(CLR_TEXT, RGB(255, 255, 255)));
    CRect cell(kColumnGap / 2, y, timeWidth, y + rowHeight);
    dc->DrawText(TimeText(*item, newestDate), cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    cell = CRect(timeWidth, y, timeWidth + providerWidth, y + rowHeight);
    dc->DrawText(ProviderName(item->ProviderCode()), cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    cell = CRect(timeWidth + providerWidth, y, rect.right, y + rowHeight);
    dc->DrawText(item->Headline(), cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

void CNewsPaneWnd::ScrollTo(int top) {
  const int count = m_newsArray ? m_newsArray->GetCount() : 0;
  const int last = std::max(0, count - GetVisibleRows());
  top = std::clamp(top, 0, last);
  if (top == m_top) return;
  m_top = top;
  Invalidate();
}

void CNewsPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  const int row = (point.y - TitleHeight()) / std::max(1, RowHeight());
  if (point.y >= TitleHeight() && m_newsArray && m_top + row < m_newsArray->GetCount()) {
    m_selected = m_top + row;
    Invalidate();
    ShowInNewsBar();
  }
  CPaneWnd::OnLButtonDown(flags, point);
}

BOOL CNewsPaneWnd::OnMouseWheel(UINT, short delta, CPoint) {
  ScrollTo(m_top - delta / kWheelNotch * kWheelRows);
  return TRUE;
}

void CNewsPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  const int count = m_newsArray ? m_newsArray->GetCount() : 0;
  if (count == 0) return CPaneWnd::OnKeyDown(ch, repeat, flags);
  const int page = GetVisibleRows();
  int selected = m_selected < 0 ? 0 : m_selected;
  switch (ch) {
    case VK_UP: selected -= 1; break;
    case VK_DOWN: selected += 1; break;
    case VK_PRIOR: selected -= page; break;
    case VK_NEXT: selected += page; break;
    case VK_HOME: selected = 0; break;
    case VK_END: selected = count - 1; break;
    case VK_RETURN:
      ShowInNewsBar();
      return;
    default: return CPaneWnd::OnKeyDown(ch, repeat, flags);
  }
  m_selected = std::clamp(selected, 0, count - 1);
  if (m_selected < m_top) ScrollTo(m_selected);
  else if (m_selected >= m_top + page) ScrollTo(m_selected - page + 1);
  Invalidate();
}

BOOL CNewsPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_PANE_SETTINGS:
      EditModeSettings(GetModeSettingsSheet(PM_NEWS));
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case kNewsCmdFontDefault: {
      CNewsModeData* data = GetNewsModeData();
      if (!IsReady() || data == nullptr) return TRUE;
      const UINT command = LOWORD(wParam);
      const BOOL changed = command == ID_FONT_LARGER    ? data->EnlargeFont()
                           : command == ID_FONT_SMALLER ? data->ShrinkFont()
                                                        : data->ResetFontSize();
      if (changed) {
        ScrollTo(m_top);
        SetModified(2, TRUE, FALSE);
        Invalidate();
      }
      return TRUE;
    }
    case kNewsCmdShowTitle:
      if (CNewsModeData* data = GetNewsModeData()) {
        data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
        SetModified(2, TRUE, FALSE);
        Invalidate();
      }
      return TRUE;
    case kNewsCmdReloadPage:
      if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->PostMessage(WM_COMMAND, kNewsCmdReloadPageFrame, 0);
      return TRUE;
    case kNewsCmdSpeedFirst:
    case kNewsCmdSpeedFirst + 1:
    case kNewsCmdSpeedLast:
      // The marquee's speed; the menu offers these only as the marquee's state, a command may still set one.
      if (CNewsModeData* data = GetNewsModeData()) {
        const int speed = static_cast<int>(LOWORD(wParam) - kNewsMenu);
        if (speed != data->GetSpeed()) {
          data->SetSpeed(speed);
          SetModified(2, TRUE, FALSE);
        }
      }
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}
