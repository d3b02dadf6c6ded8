/*
 * Keeps a short list of headlines in step with the stock manager's store and has a title window
 * show it. WindowProc routes the store's notifications to OnDataNotify, which either rebuilds the
 * list and swaps it in or inserts one arrived headline, then tells the title window whether the
 * visible rows changed. Both ways take their filter from FillCriteria, so a rebuilt list and a
 * grown one follow the same settings. The window registers with the stock manager in OnCreate and
 * leaves it in OnDestroy; size, focus, font, colour and print calls pass on to the title window.
 */
#include "news/NewsBarWnd.h"

#include <string>
#include <vector>

#include "config/FontSize.h"
#include "data/NewsArray.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "news/ChildPrint.h"
#include "news/NewsBarGrid.h"
#include "news/NewsBarTitleWnd.h"
#include "news/NewsPaneConstants.h"
#include "pages/panes/DockNewsBar.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

CNewsBarWnd::CNewsBarWnd() = default;

CNewsBarWnd::~CNewsBarWnd() {
  // Destroyed here, while this object is still a CNewsBarWnd: from the base destructor the
  // OnDestroy override would no longer be reached and the stock manager would keep the handle.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

int CNewsBarWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  auto title = std::make_unique<CNewsBarTitleWnd>();
  // The title window stays in a local until it exists, so a failed creation leaves m_titleWnd
  // null. Registration comes last, so a bar that fails here was never registered for
  // notifications.
  if (!title->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this,
                     kTitleWndId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsBarWnd: the headline window cannot be made");
    return -1;
  }
  m_titleWnd = std::move(title);
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  return 0;
}

void CNewsBarWnd::OnDestroy() {
  // Deregistered before the base class handles the destruction, while GetSafeHwnd still returns
  // the handle that OnCreate registered.
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  CWnd::OnDestroy();
}

void CNewsBarWnd::OnSize(UINT type, int cx, int cy) {
  // An empty or minimized size keeps the title window's last placement. A size can also arrive
  // before OnCreate has made the title window.
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_titleWnd) return;
  m_titleWnd->ShowWindow(SW_SHOW);
  m_titleWnd->MoveWindow(0, 0, cx, cy, TRUE);
}

void CNewsBarWnd::OnSetFocus(CWnd*) {
  if (m_titleWnd) m_titleWnd->SetFocus();
}

// ---- the list ------------------------------------------------------------------------------------------------

void CNewsBarWnd::FillCriteria(CNewsCriteria& criteria, std::vector<std::string>& categories) {
  // The store's criteria come first and the bar's own settings are laid over them, so the settings
  // have the last word. The categories stay empty while the category filter is off.
  if (g_pStockMgr != nullptr) g_pStockMgr->GetNewsCriteria(criteria);
  criteria.SetCategoryFilter(m_modeData.GetFilterCat());
  criteria.SetProviderFilter(m_modeData.GetFilterProvider());
  criteria.SetSymbolFilter(0);
  // A filter without codes selects nothing, so it shows nothing: the user chose so in the settings.
  criteria.SelectByCodes(m_modeData.GetProviders(), m_modeData.GetCategories());
  categories.clear();
  if (criteria.IsCategoryFilterOn()) CNewsCriteria::CollectSelectedCategories(&criteria, categories);
}

BOOL CNewsBarWnd::BuildNewsArray(std::unique_ptr<CNewsArray>& out) {
  // Works on a copy that this method owns, so filtering it down to kMaxItems leaves the store's
  // array as it was. The caller's list is replaced only after the new one is filled.
  std::unique_ptr<CNewsArray> array(g_pStockMgr != nullptr ? g_pStockMgr->CopyNewsArray() : nullptr);
  if (!array) return FALSE;
  CNewsCriteria criteria;
  std::vector<std::string> categories;
  FillCriteria(criteria, categories);
  array->Fill(&criteria, {}, categories, std::string(), std::string(), kMaxItems);
  out = std::move(array);
  return TRUE;
}

int CNewsBarWnd::InsertNewsItem(CNewsArray* list, const HQNewsKey& key) {
  if (list == nullptr) return 0;
  CNewsCriteria criteria;
  std::vector<std::string> categories;
  FillCriteria(criteria, categories);
  // The same criteria and the same limit as in BuildNewsArray, so a list grown one headline at a
  // time stays within the bounds of a rebuilt one.
  return list->Insert(key, &criteria, {}, categories, std::string(), std::string(), kMaxItems);
}

// Compares just the first and the last visible row instead of all rows. With 3 rows and top index
// 2 these are the items 2 and 4. Whatever cannot be compared counts as changed: a missing list or
// grid, or a list that fits on one page, such as 3 items in 3 rows.
BOOL CNewsBarWnd::IsViewChanged(const CNewsArray* before, const CNewsArray* after) const {
  CNewsBarGrid* grid = m_titleWnd ? m_titleWnd->GetGrid() : nullptr;
  if (before == nullptr || after == nullptr || grid == nullptr) return TRUE;
  const int rows = grid->GetPageSize();
  if (before->GetCount() <= rows || after->GetCount() <= rows) return TRUE;
  auto sameHeadline = [&](int index) {
    // Zeroed records make two missing items compare as equal, while an item present in one list
    // only counts as a difference through hasA and hasB.
    HQNewsHeadline a{};
    HQNewsHeadline b{};
    const BOOL hasA = before->GetItem(index, &a);
    const BOOL hasB = after->GetItem(index, &b);
    return hasA == hasB && RecordFieldText(a.headline, sizeof a.headline) == RecordFieldText(b.headline, sizeof b.headline);
  };
  const int top = grid->GetTopIndex();
  return sameHeadline(top) && sameHeadline(top + rows - 1) ? FALSE : TRUE;
}

void CNewsBarWnd::Reload() {
  // The result is not needed: without a store the old list stays and is laid out again.
  // OnDataNotify differs, as it builds into an empty pointer.
  BuildNewsArray(m_newsArray);
  if (m_titleWnd) m_titleWnd->InitLayout();
}

void CNewsBarWnd::ApplyFilters() {
  BuildNewsArray(m_newsArray);
  if (m_titleWnd) m_titleWnd->ResetView();
}

void CNewsBarWnd::ApplyFont() {
  if (m_titleWnd) m_titleWnd->ApplyFont();
}

int CNewsBarWnd::GetHeightForRows(int rows) {
  if (rows < 1) rows = m_modeData.GetRows();
  CNewsBarGrid* grid = m_titleWnd ? m_titleWnd->GetGrid() : nullptr;
  // For example 5 rows of 20 pixels give 100. The answer is 0 until the title window has a grid,
  // so a caller must be ready for a height of 0.
  return grid != nullptr ? rows * grid->GetRowHeight() : 0;
}

// ---- notifications -------------------------------------------------------------------------------------------

LRESULT CNewsBarWnd::OnDataNotify(WPARAM type, LPARAM payload) {
  if (!m_titleWnd) return 0;
  switch (static_cast<int>(type)) {
    case kNotifyDirectoryChange:
    case HQ_NOTIFY_NEWS:
    case HQ_NOTIFY_NEWS_SUNRISE:
    case HQ_NOTIFY_NEWS_TICK_LIST: {
      std::unique_ptr<CNewsArray> fresh;
      // A failed build leaves the bar without a list.
      const BOOL built = BuildNewsArray(fresh);
      // The comparison needs both lists, so it comes before the swap. The swap comes before the
      // title window is told, so that GetNewsArray already returns the new list by then.
      const BOOL changed = IsViewChanged(m_newsArray.get(), built ? fresh.get() : nullptr);
      m_newsArray = std::move(fresh);
      m_titleWnd->OnNewsArrayChanged(changed);
      break;
    }
    case HQ_NOTIFY_NEWS_TICK: {
      int inserted = 0;
      // The payload is the address of the sender's key, so the key must stay alive until this
      // handler returns. A null payload or a missing list inserts nothing.
      if (payload != 0) inserted = InsertNewsItem(m_newsArray.get(), *reinterpret_cast<const HQNewsKey*>(payload));
      CNewsBarGrid* grid = m_titleWnd->GetGrid();
      // Only a bar that shows the newest headline follows the new one; a scrolled one keeps its rows.
      m_titleWnd->OnNewsArrayChanged(inserted > 0 && grid != nullptr && grid->GetTopIndex() == 0 ? TRUE : FALSE);
      break;
    }
    default:
      break;
  }
  return 0;
}

LRESULT CNewsBarWnd::OnReloadNews() {
  // The store is emptied first, then the bar's list asks for its news again. Without a list only
  // the store is cleared.
  if (g_pStockMgr != nullptr) g_pStockMgr->ClearNewsList();
  if (m_newsArray) {
    m_newsArray->RefreshNews(nullptr);
    if (m_titleWnd) m_titleWnd->OnNewsReloaded();
  }
  return 0;
}

// ---- printing, colours, keys and commands --------------------------------------------------------------------

BOOL CNewsBarWnd::IsBarKeyMessage(const MSG* message) const {
  // VK_SPACE has the same value as the space character, which is why it can be compared with the
  // character code that WM_CHAR carries.
  return message != nullptr && message->message == WM_CHAR && message->wParam == VK_SPACE ? TRUE : FALSE;
}

void CNewsBarWnd::Print(CDC* dc, int scale, int, int, int, int, int, int, int) { PrintTo(dc, scale); }

void CNewsBarWnd::PrintTo(CDC* dc, int scale) {
  if (dc == nullptr || !m_titleWnd) return;
  PrintChildAtPlace(*this, *m_titleWnd, *dc, scale, [&] { m_titleWnd->PrintTo(dc, scale); });
}

void CNewsBarWnd::OnColorsChanged() {
  Invalidate(FALSE);
  if (m_titleWnd) m_titleWnd->OnColorsChanged();
}

BOOL CNewsBarWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == ID_FONT_LARGER || id == ID_FONT_SMALLER || id == ID_FONT_DEFAULT) {
    ApplyFont();
    return TRUE;
  }
  if (id == kCmdShowBottomNewsBar || id == kCmdBottomNewsBarSettings) {
    // The frame owns both: the bar's menu hands them on.
    CWnd* frame = this;
    while (frame->GetParent() != nullptr) frame = frame->GetParent();
    // Posted rather than sent, so this handler returns before the frame acts on the command. A bar
    // without a parent drops it but still reports it as handled.
    if (frame != this) frame->PostMessage(WM_COMMAND, id, 0);
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

// The bar's menu: the font sizes its rows follow, and the frame's two commands for the bar.
std::unique_ptr<CMenu> CNewsBarWnd::LoadMenuResource(UINT id) {
  static const std::vector<UINT> kBarMenu = {ID_FONT_LARGER,         ID_FONT_SMALLER,      ID_FONT_DEFAULT,
                                             kMenuResourceSeparator, kCmdShowBottomNewsBar, kCmdBottomNewsBarSettings};
  if (id != IDR_NEWS_BAR_MENU) return nullptr;
  return MenuFromResourceItems(kBarMenu, [](UINT command) { return LoadString(command); });
}

void CNewsBarWnd::OnContextMenu(CPoint screen) {
  // The resource owns the popup that GetSubMenu returns, so it has to live until TrackPopupMenu is
  // done.
  const std::unique_ptr<CMenu> resource = LoadMenuResource(IDR_NEWS_BAR_MENU);
  CMenu* menu = resource != nullptr ? resource->GetSubMenu(0) : nullptr;
  if (menu == nullptr) return;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) {
    cmdUI.Enable(TRUE);
    if (cmdUI.m_nID == kCmdShowBottomNewsBar) cmdUI.SetCheck(IsWindowVisible() ? 1 : 0);
  });
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  // TPM_RETURNCMD makes the menu return the choice instead of sending it, so it is sent from here
  // and ends in OnCommand. An id of 0 means the menu was closed without a choice.
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

LRESULT CNewsBarWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CONTEXTMENU:
      // The macros keep the sign of the coordinates, which are negative on a monitor left of or
      // above the primary one.
      OnContextMenu(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
      return 0;
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(wParam, lParam);
    case WM_PANE_RELOAD:
      return OnReloadNews();
    case WM_PANE_COLORS_CHANGED:
    case WM_PANE_COLORS_CHANGED_ALT:
      OnColorsChanged();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
