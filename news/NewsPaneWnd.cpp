/*
 * Runs a news pane: a split window with the headline list and an optional story view, and a
 * marquee that takes the whole pane for type 3. The pane owns one filtered array of headlines; its
 * settings become criteria and symbol lists, the array is filled from them, and the children are
 * then told. Data notices, a list from the link group and edited settings lead back into that
 * path. The order matters: the watch list is rebuilt before the array that filters by it, and
 * ApplyType runs after the array because it may pick a headline from it.
 */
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
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/symbols/ListID.h"
#include "news/MarqNews.h"
#include "news/NewsDetailWnd.h"
#include "news/NewsGrid.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneLayout.h"
#include "news/NewsSplitWnd.h"
#include "news/NewsTitleWnd.h"
#include "pages/model/ModeFontCommand.h"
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
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kNotifySymbolTable = 1;

constexpr int kNotifyGroupType = 13;
constexpr int kNotifyGroup = 14;
constexpr int kListTypeNotWatched = 3;
constexpr int kTypeListAndStory = 2;
constexpr int kNominalLayoutSide = 200;
// The story view's class, which the pane finds by name once it is registered.
constexpr const char* kStoryViewClass = "CNewsDetailWnd";

}  // namespace

// Only the headline list's class is fixed here; the second slot stays null, which makes
// GetChildClass look the story view up by name.
CNewsPaneWnd::CNewsPaneWnd() { m_childClasses[0] = RUNTIME_CLASS(CNewsTitleWnd); }

CNewsPaneWnd::~CNewsPaneWnd() {
  // The pane holds one reference to its watch list, given back here or when RebuildWatchList
  // replaces the list.
  if (m_watchList != nullptr) m_watchList->Release();
}

bool CNewsPaneWnd::Register() { return RegisterPaneWndClass(PM_NEWS, RUNTIME_CLASS(CNewsPaneWnd)); }

// Null when the pane has no mode data or data of another class, so callers test the result before
// they use it.
CNewsModeData* CNewsPaneWnd::GetNewsModeData() const { return dynamic_cast<CNewsModeData*>(GetModeData(PM_NEWS)); }

const CRuntimeClass* CNewsPaneWnd::GetChildClass(int index) const {
  if (index < 0 || index > 1) return nullptr;
  // Looked up at each call and not stored, so a class registered after this pane was built is
  // still found. Null means that none is registered, and CreateLayout then starts with one area.
  if (index == 1 && m_childClasses[1] == nullptr) return CRuntimeClass::FromName(kStoryViewClass);
  return m_childClasses[index];
}

void CNewsPaneWnd::SetChildClass(int index, const CRuntimeClass* cls) {
  if (index >= 0 && index <= 1) m_childClasses[index] = cls;
}

CNewsTitleWnd* CNewsPaneWnd::GetTitleWnd() const { return m_split ? m_split->GetHeadlineList() : nullptr; }

int CNewsPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  // Each child becomes a member only after its window was made, so a member that is set had a
  // window. A result of -1 makes the creation of the pane itself fail.
  auto split = std::make_unique<CNewsSplitWnd>();
  if (!split->Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, CNewsSplitWnd::kId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsPaneWnd: the split window cannot be made");
    return -1;
  }
  m_split = std::move(split);
  auto marquee = std::make_unique<CMarqNews>();
  if (!marquee->Create(this, kNewsMarqueeId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsPaneWnd: the marquee cannot be made");
    return -1;
  }
  // The strip stands still until InitialUpdate has filled the array and UpdateMarqueeState has
  // looked at the type.
  marquee->Pause(1);
  m_marquee = std::move(marquee);
  return 0;
}

void CNewsPaneWnd::OnDestroy() {
  CPaneWnd::OnDestroy();
  // The handle test skips a child whose window is already gone; the objects themselves live until
  // the pane is destroyed.
  if (m_split && m_split->GetSafeHwnd() != nullptr) m_split->DestroyWindow();
  if (m_marquee && m_marquee->GetSafeHwnd() != nullptr) m_marquee->DestroyWindow();
}

void CNewsPaneWnd::InitialUpdate() {
  // A pane that is ready is not set up twice, and one whose layout fails stops here before any
  // news is fetched.
  if (IsReady() || !CreateLayout()) return;
  CNewsModeData* data = GetNewsModeData();
  // The watch list must stand before RefreshNewsArray, whose filter reads it.
  if (data != nullptr && data->GetFilterSymbol()) RebuildWatchList();
  RefreshNewsArray();
  m_split->InitChildren();
  if (m_marquee) m_marquee->ApplySpeedSetting(data);
  ApplyType();
  UpdateMarqueeState();
  CPaneWnd::InitialUpdate();
}

BOOL CNewsPaneWnd::CreateLayout() {
  CNewsModeData* data = GetNewsModeData();
  if (!m_split || data == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  CNewsPaneLayout layout;
  // A pane not sized yet lays out over a nominal size: two areas of no height could not tell the list above from
  // the story view below, and the split window would keep them in the wrong order once it is sized.
  layout.SetSize(CSize(std::max(client.Width(), kNominalLayoutSide), std::max(client.Height(), kNominalLayoutSide)));
  int top = CNewsModeData::kDefaultSize, down = CNewsModeData::kDefaultSize;
  data->GetSplitSizes(top, down);
  // Without a story view class the pane starts with the headline list alone.
  const BOOL two = data->GetType() == kTypeListAndStory && GetChildClass(1) != nullptr;
  // A client area of 0 by 0 is laid out as 200 by 200, so shares of 1 and 1 still give an upper
  // and a lower half.
  layout.Arrange(TRUE, two, top, down);
  CArea area;
  layout.ToArea(area);
  if (!m_split->CreateChildren(area, data, {GetChildClass(0), GetChildClass(1)})) return FALSE;
  // The children were placed over the nominal size perhaps; this gives the split window the pane's
  // real one.
  m_split->MoveWindow(client, TRUE);
  return TRUE;
}

// Brings the windows in line with the type and the story switch. It can be called again at any
// time after a setting changed; a type other than 1, 2 or 3 leaves the windows as they are.
void CNewsPaneWnd::ApplyType() {
  CNewsModeData* data = GetNewsModeData();
  if (!m_split || data == nullptr) return;
  const int type = data->GetType();
  CRect client;
  GetClientRect(&client);
  if (type == kNewsTypeMarquee) {
    m_split->ShowWindow(SW_HIDE);
    if (m_marquee) {
      // An empty client area is not passed on; OnSize places the child once the pane has a size.
      if (!client.IsRectEmpty()) m_marquee->MoveWindow(client, TRUE);
      m_marquee->ShowWindow(SW_SHOW);
      m_marquee->SetActive(1);
    }
    return;
  }
  if (type != CNewsModeData::kDefaultType && type != kTypeListAndStory) return;
  if (m_marquee) {
    m_marquee->ShowWindow(SW_HIDE);
    m_marquee->SetActive(0);
  }
  // Both conditions count: type 1 shows no story even with the switch at 1, and type 2 shows none
  // with it at 0.
  const BOOL story = type == kTypeListAndStory && data->GetShowDetailWnd();
  m_split->ShowWindow(SW_SHOW);
  m_split->ShowDetail(CNewsSplitWnd::kDetailStory, story);
  if (!client.IsRectEmpty()) m_split->MoveWindow(client, TRUE);
  // The count is read after ShowDetail, as the story view may not have come up.
  if (!story || m_split->GetPaneCount() < 2) return;
  CNewsTitleWnd* list = GetTitleWnd();
  const int selected = list != nullptr ? list->FindSelectedIndex() : -1;
  // With row 4 selected the story is 4; with no selection it is 0, the head of the list; with no
  // headlines it is -1 and none is shown.
  const int index = selected >= 0 ? selected : (m_newsArray && m_newsArray->GetCount() > 0 ? 0 : -1);
  // Forced, so a pinned story is replaced. ShowStory calls back into ApplyType only when the split
  // has fewer than two panes, which the test above rules out, so the two do not loop.
  if (index >= 0) ShowStory(index, TRUE);
  // The keys end up in the headline list, so a call with the story shown takes the focus from
  // wherever it was.
  if (list != nullptr) list->SetFocus();
}

void CNewsPaneWnd::UpdateMarqueeState() {
  const CNewsModeData* data = GetNewsModeData();
  if (!m_marquee || data == nullptr) return;
  const int type = data->GetType();
  if (type == CNewsModeData::kDefaultType || type == kTypeListAndStory) m_marquee->Pause(1);
  else if (type == kNewsTypeMarquee) m_marquee->Pause(0);
}

void CNewsPaneWnd::OnViewShow(BOOL shown) {
  const CNewsModeData* data = GetNewsModeData();
  // A hidden view stops the strip; for the other types the pause set by UpdateMarqueeState is left
  // alone.
  if (m_marquee && data != nullptr && data->GetType() == kNewsTypeMarquee) m_marquee->Pause(shown ? 0 : 1);
}

void CNewsPaneWnd::OnSuspend(BOOL suspend) {
  if (!m_marquee) return;
  m_marquee->SetFreeze(suspend ? 1 : 0);
  if (!suspend) m_marquee->Invalidate();
}

void CNewsPaneWnd::OnSetFocus(CWnd* oldWnd) {
  CPaneWnd::OnSetFocus(oldWnd);
  if (m_split && m_split->GetSafeHwnd() != nullptr) m_split->SetFocus();
}

CNewsGrid* CNewsPaneWnd::GetGrid() const { return GetTitleWnd() != nullptr ? GetTitleWnd()->GetGrid() : nullptr; }

// Without a grid this and GetSelectedIndex give 0, so a 0 does not prove that there is a row.
int CNewsPaneWnd::GetTopIndex() const { return GetGrid() != nullptr ? GetGrid()->GetTopIndex() : 0; }

int CNewsPaneWnd::GetSelectedIndex() const { return GetGrid() != nullptr ? GetGrid()->GetSelectedIndex() : 0; }

CToolTipCtrl* CNewsPaneWnd::GetToolTip() const { return GetGrid() != nullptr ? GetGrid()->GetToolTip() : nullptr; }

void CNewsPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  // Before the pane is ready CreateLayout sizes the split window itself, and a minimised or empty
  // size would squeeze the children to nothing.
  if (!m_split || !IsReady() || type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  // The headline list and story view belong to types 1 and 2; the marquee (type 3) takes the pane without
  // them, and another type shows neither.
  const CNewsModeData* data = GetNewsModeData();
  const int paneType = data != nullptr ? data->GetType() : CNewsModeData::kDefaultType;
  if (paneType != CNewsModeData::kDefaultType && paneType != kTypeListAndStory) {
    m_split->ShowWindow(SW_HIDE);
    if (m_marquee && paneType == kNewsTypeMarquee) {
      m_marquee->MoveWindow(0, 0, cx, cy, TRUE);
      m_marquee->ShowWindow(SW_SHOW);
    } else if (m_marquee) {
      m_marquee->ShowWindow(SW_HIDE);
    }
    return;
  }
  m_split->MoveWindow(0, 0, cx, cy, TRUE);
  m_split->ShowWindow(SW_SHOW);
  if (m_marquee) m_marquee->ShowWindow(SW_HIDE);
}

void CNewsPaneWnd::RebuildWatchList() {
  if (m_watchList != nullptr) m_watchList->Release();
  // Cleared before the early returns, so the pane does not keep a pointer to a list it has
  // released. When no new list can be made the pointer stays null.
  m_watchList = nullptr;
  CNewsModeData* data = GetNewsModeData();
  if (data == nullptr || g_pStockMgr == nullptr) return;
  CListID* id = data->GetListID(1);
  CStockList* list = nullptr;
  if (id != nullptr && g_pStockMgr->CreateStockList(id, &list, 0)) m_watchList = list;
}

// Starts from the stock manager's criteria and lays the pane's own switches and codes over them,
// so the order of the calls must stay. Despite its name it can also change the settings.
void CNewsPaneWnd::BuildCriteria(CNewsCriteria& criteria) {
  CNewsModeData* data = GetNewsModeData();
  if (g_pStockMgr != nullptr) g_pStockMgr->GetNewsCriteria(criteria);
  if (data == nullptr) return;
  criteria.SetCategoryFilter(data->GetFilterCat());
  criteria.SetProviderFilter(data->GetFilterProvider());
  criteria.SetSymbolFilter(data->GetFilterSymbol());
  const std::vector<std::string> providers = data->GetProviders();
  const BOOL any = criteria.SelectByCodes(providers, data->GetCategories());
  // A provider filter that names none of the store's providers would show nothing: it is switched off and
  // saved so.
  if (!any) {
    criteria.SetProviderFilter(0);
    // Only a pane that still had codes or the switch set is changed and marked. This runs for each
    // news notice that builds a filter, and an unfiltered pane must not be marked as modified
    // every time.
    if (!providers.empty() || data->GetFilterProvider()) {
      data->SetProviders({});
      data->SetFilterProvider(0);
      SetModified(1, TRUE, FALSE);
    }
  }
}

void CNewsPaneWnd::BuildFilter(CNewsCriteria& criteria, std::vector<std::string>& watch,
                               std::vector<std::string>& categories) {
  BuildCriteria(criteria);
  // A throwaway array without a cage, used just to turn the watch list into symbols; the pane's
  // own array is not touched. The category list stays as passed in when that filter is off.
  CNewsArray helper;
  helper.SetCage(nullptr, g_pStockMgr);
  helper.BuildSymbolFilter(m_watchList, nullptr, watch);
  if (criteria.IsCategoryFilterOn()) CNewsCriteria::CollectSelectedCategories(&criteria, categories);
}

// The target is replaced only after the new array is filled. On failure the caller keeps what it
// had, and OnDataNotify can build into a local array and compare it with the shown one first.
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

// A new array from the settings; the list starts again at the newest headline.
BOOL CNewsPaneWnd::RefreshNewsArray() {
  // On success the old array is freed here, so the marquee is handed the new pointer at once and
  // the split window starts over.
  if (!RebuildNewsArray(m_newsArray)) return FALSE;
  if (m_marquee) m_marquee->SetNews(m_newsArray.get());
  if (m_split) {
    m_split->ResetAll();
    m_split->RefreshLayoutAll();
  }
  return TRUE;
}

void CNewsPaneWnd::ApplySettings() {
  CNewsModeData* data = GetNewsModeData();
  // With the symbol filter off the old watch list is left as it is, since the criteria carry the
  // switch.
  if (data != nullptr && data->GetFilterSymbol()) RebuildWatchList();
  if (m_marquee) {
    m_marquee->Reset();
    m_marquee->ApplySpeedSetting(data);
    m_marquee->RecalcItems();
  }
  RefreshNewsArray();
  // Needs the new array, because the index of the story to show is looked up in it.
  ApplyType();
  UpdateMarqueeState();
  Invalidate();
}

// The gentler counterpart of RefreshNewsArray: the array has changed, but the children are told to
// update and are not reset.
void CNewsPaneWnd::ListArrayChanged(BOOL visibleChanged) {
  if (m_marquee) m_marquee->AddNews(m_newsArray.get());
  if (m_split) m_split->NewsArrayChanged(visibleChanged);
}

LRESULT CNewsPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      OnDataNotify(wParam, lParam);
      // The pane acts first and the base sees the notice too; the result returned is the base's.
      return CPaneWnd::WindowProc(message, wParam, lParam);
    case WM_PANE_COLORS_CHANGED:
      if (IsReady()) Invalidate();
      if (m_marquee) m_marquee->Invalidate();
      if (m_split) m_split->RedrawChildren();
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
      // Symbols and groups touch the headlines only through the watch list, so a pane without the
      // symbol filter ignores these notices.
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
      // Must come before the move below, since it compares the fresh rows with those of the array
      // still held.
      const BOOL visibleChanged = VisibleItemsDiffer(*fresh);
      m_newsArray = std::move(fresh);
      ListArrayChanged(visibleChanged);
      break;
    }
    case HQ_NOTIFY_NEWS_TICK: {
      // The payload is the address of a news key, read during this call only; zero means there is
      // none to read.
      if (!m_newsArray || payload == 0) break;
      CNewsCriteria criteria;
      std::vector<std::string> watch, categories;
      BuildFilter(criteria, watch, categories);
      const auto& key = *reinterpret_cast<const HQNewsKey*>(payload);
      // A result of 0 means nothing was inserted, so the children need no update.
      if (m_newsArray->Insert(key, &criteria, watch, categories, std::string(), std::string(), -1) == 0) break;
      int at = 0;
      while (at < m_newsArray->GetCount() && !m_newsArray->IsItem(at, key)) ++at;
      // The newest headline joins the head of the list; one that arrives late takes its place further down,
      // and the list finds its rows again by their records.
      if (at == 0) {
        if (m_marquee) m_marquee->AddNews(m_newsArray.get());
        if (CNewsTitleWnd* list = GetTitleWnd()) list->OnNewItems(m_newsArray.get());
      } else {
        ListArrayChanged(TRUE);
      }
      break;
    }
    case HQ_NOTIFY_NEWS_DETAIL: {
      if (payload == 0) break;
      const auto& key = *reinterpret_cast<const HQNewsKey*>(payload);
      // The story of the story view's item arrived after its headline: the view shows it again.
      if (CNewsDetailWnd* story = GetStoryView()) {
        const HQNewsHeadline& record = story->GetShownRecord();
        // The same story is one with equal provider, date and number. The comparisons stop at the
        // field size, so a field without a closing zero is not read past its end.
        if (story->GetShownIndex() >= 0 && std::strncmp(key.provider, record.provider, sizeof key.provider) == 0 &&
            std::strncmp(key.date, record.date, sizeof key.date) == 0 && key.first == record.newsId)
          story->ShowStory(story->GetShownIndex());
      }
      // The story the news bar shows is the bar's own to read again.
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
  // Works on a copy, so the new text does not change the sender's list id.
  CListID id = *reinterpret_cast<const CListID*>(listId);
  if (text != 0) id.SetData(id.GetType(), reinterpret_cast<const char*>(text), 1);
  if (id.GetType() == kListTypeNotWatched) return FALSE;
  const CListID* current = data->GetListID(1);
  // The same type and name again is no change: without this test each repeat would rebuild the
  // array and mark the pane as modified.
  if (current != nullptr && current->GetType() == id.GetType() && current->GetName() == id.GetName()) return FALSE;
  // The id goes in first, as RebuildWatchList reads it from the settings, and the array comes
  // last, as it filters by the rebuilt list.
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
  // Runs after the store has dropped its headlines; a null pointer stands for all providers, as in
  // the branch above.
  if (m_newsArray) m_newsArray->RefreshNews(providers.empty() ? nullptr : &providers);
  if (m_split) m_split->ReloadChildren();
  Invalidate();
}

BOOL CNewsPaneWnd::ShowInNewsBar() {
  CNewsModeData* data = GetNewsModeData();
  const int type = data != nullptr ? data->GetType() : CNewsModeData::kDefaultType;
  CNewsGrid* grid = GetGrid();
  if (type != 1 || grid == nullptr) return FALSE;
  return grid->ShowInNewsBar(grid->GetSelectedIndex());
}

BOOL CNewsPaneWnd::ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& symbolLinks) {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  INewsDetailBar* bar = frame != nullptr ? frame->GetNewsBar() : nullptr;
  if (bar == nullptr) return FALSE;
  // The bar gets a pointer, so it is pointed at the pane's own copy, which outlives the caller's
  // record.
  m_shown = record;
  m_shownLinks = symbolLinks;
  return bar->ShowNewsItem(&m_shown, m_shownLinks);
}

// With the headline list alone the story view is asked for first. Without force a pinned story stays, unless
// the view shows none.
BOOL CNewsPaneWnd::ShowStory(int index, BOOL force) {
  if (!m_split) return FALSE;
  if (m_split->GetPaneCount() < 2) {
    // Sets the switch and lets ApplyType bring up the view. For type 2 the second count can then
    // be 2; for type 1 ApplyType shows no story, so the call ends in FALSE with the switch left at
    // 1.
    SetShowDetailWnd(1);
    if (m_split->GetPaneCount() < 2) return FALSE;
  }
  CNewsDetailWnd* story = GetStoryView();
  if (story == nullptr) return FALSE;
  if (!force && story->IsPinned() && story->GetShownIndex() >= 0) return FALSE;
  story->ShowStory(index);
  return TRUE;
}

CNewsDetailWnd* CNewsPaneWnd::GetStoryView() const {
  if (!m_split) return nullptr;
  // Searched by class and not by position, because the story view may be the only pane, at place
  // 0.
  for (int i = 0; i < m_split->GetPaneCount(); ++i)
    if (auto* story = dynamic_cast<CNewsDetailWnd*>(m_split->GetPane(i))) return story;
  return nullptr;
}

BOOL CNewsPaneWnd::SetShowDetailWnd(int show) {
  CNewsModeData* data = GetNewsModeData();
  if (data == nullptr) return FALSE;
  data->SetShowDetailWnd(show);
  ApplyType();
  return TRUE;
}

void CNewsPaneWnd::RepaintStoryViewTitle() {
  if (m_split) m_split->RepaintDetailTitles();
}

// The headline list can be asked for with one pane or two, and with two the lower one is repainted
// as well. The story view takes the focus only as the second of two panes.
BOOL CNewsPaneWnd::FocusChild(int child) {
  if (!m_split) return FALSE;
  const bool two = m_split->GetPaneCount() == 2;
  if (child == kFocusHeadlineList) {
    BOOL done = FALSE;
    if (CNewsTitleWnd* list = GetTitleWnd()) {
      list->SetFocus();
      done = TRUE;
    }
    if (two) {
      m_split->GetPane(1)->Invalidate(FALSE);
      done = TRUE;
    }
    return done;
  }
  if (child == kFocusStoryView && two && CNewsSplitWnd::IsStoryView(m_split->GetPane(1))) {
    m_split->GetPane(1)->SetFocus();
    return TRUE;
  }
  return FALSE;
}

// Whether the rows on screen would show other items in the fresh array.
BOOL CNewsPaneWnd::VisibleItemsDiffer(const CNewsArray& fresh) const {
  const int top = GetTopIndex();
  const int rows = GetVisibleRows();
  // With top row 10 and 5 rows it compares items 10 to 14. A place past the end of both arrays
  // counts as equal; if the old array ends at 11 and the fresh one at 12, row 12 differs.
  for (int i = top; i < top + rows; ++i) {
    const CNewsItem* old = m_newsArray && i < m_newsArray->GetCount() ? m_newsArray->GetItemPtr(i) : nullptr;
    const CNewsItem* now = i < fresh.GetCount() ? fresh.GetItemPtr(i) : nullptr;
    if ((old == nullptr) != (now == nullptr)) return TRUE;
    if (old != nullptr && old->Key != now->Key) return TRUE;
  }
  return FALSE;
}

int CNewsPaneWnd::GetVisibleRows() const {
  CNewsGrid* grid = GetGrid();
  // At least one row, so VisibleItemsDiffer does not pass over an empty range before the grid has
  // a height.
  return grid != nullptr ? std::max(grid->GetPageSize(), 1) : 1;
}

CRect CNewsPaneWnd::GetRowRect(int index) {
  CNewsGrid* grid = GetGrid();
  // Index 12 with top row 10 is row 2 of the grid. An index past the array, or a row the grid has
  // no place for, gives an empty rectangle.
  const int row = index - GetTopIndex();
  CRect rect;
  if (grid == nullptr || !m_newsArray || index >= m_newsArray->GetCount() || !grid->GetRowRect(row, &rect)) return CRect();
  // The grid lies below the list's title line.
  CRect gridRect;
  grid->GetWindowRect(&gridRect);
  ::ScreenToClient(GetSafeHwnd(), &gridRect);
  rect.OffsetRect(gridRect.left, gridRect.top);
  return rect;
}

void CNewsPaneWnd::OnPaint(CDC& dc) { DrawBuffered(&dc); }

// Paints the background alone, as the children are windows that draw themselves; printing calls it
// too, before it draws the children. Without a colour set the background is black.
void CNewsPaneWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colors = GetWndColorSet(this);
  dc->FillSolidRect(rect, colors != nullptr ? colors->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
}

BOOL CNewsPaneWnd::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // Packs the message as Windows does, flags in the low word and the turn in the high one: -120
  // travels as 0xFF88 and reads back as a signed short.
  if (CNewsTitleWnd* list = GetTitleWnd()) list->SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELPARAM(flags, static_cast<WORD>(delta))), MAKELPARAM(point.x, point.y));
  return TRUE;
}

// Keys that reach the pane go to its headline list.
void CNewsPaneWnd::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  CNewsTitleWnd* list = GetTitleWnd();
  if (list == nullptr) return CPaneWnd::OnKeyDown(ch, repeat, flags);
  // Only the key code is passed on; the repeat count and flags are dropped.
  list->SendMessage(WM_KEYDOWN, ch, 0);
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
      const BOOL changed = ApplyFontCommand(*data, command);
      // A command that leaves the fonts as they were neither lays out again nor marks the pane as
      // modified.
      if (changed) {
        if (m_split) m_split->RefreshLayoutAll();
        if (m_marquee) {
          m_marquee->ApplySpeedSetting(data);
          m_marquee->RecalcItems();
        }
        SetModified(2, TRUE, FALSE);
        Invalidate();
      }
      return TRUE;
    }
    case kNewsCmdShowTitle:
      if (CNewsModeData* data = GetNewsModeData()) {
        data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
        // Each child lays itself out again from the start, and the type puts the story view back as it was.
        if (m_split) m_split->ResetAll();
        ApplyType();
        SetModified(2, TRUE, FALSE);
        Invalidate();
      }
      return TRUE;
    case kNewsCmdReloadPage:
      // Posted, not sent, so the main frame starts the reload after this handler has returned and
      // not while the pane is still inside it.
      if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) main->PostMessage(WM_COMMAND, kNewsCmdReloadPageFrame, 0);
      return TRUE;
    case kNewsCmdSpeedFirst:
    case kNewsCmdSpeedFirst + 1:
    case kNewsCmdSpeedLast:
      // The marquee's speed; the menu offers these only as the marquee's state, a command may still set one.
      if (CNewsModeData* data = GetNewsModeData()) {
        // The menu's id is 9051, so command 9052 gives speed 1 and 9054 gives 3. Choosing the
        // current speed changes nothing and leaves the pane unmarked.
        const int speed = static_cast<int>(LOWORD(wParam) - kNewsMenu);
        if (speed != data->GetSpeed()) {
          data->SetSpeed(speed);
          if (m_marquee) m_marquee->ApplySpeedSetting(data);
          SetModified(2, TRUE, FALSE);
        }
      }
      return TRUE;
    default:
      return CPaneWnd::OnCommand(wParam, lParam);
  }
}
