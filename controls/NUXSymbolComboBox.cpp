#include "controls/NUXSymbolComboBox.h"

#include <algorithm>

#include "controls/SymbolBoxIds.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolBarPaint.h"
#include "util/RecentSymbolMgr.h"

namespace {
constexpr int kListPageRows = 10;
constexpr int kListExtraHeight = 4;
constexpr UINT kVkF7 = VK_F1 + 6;
constexpr UINT kVkF8 = VK_F1 + 7;
constexpr UINT kVkF9 = VK_F1 + 8;
}  // namespace

CNUXSymbolComboBox::~CNUXSymbolComboBox() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CNUXSymbolComboBox::CreateSymbolBox(CWnd* parent, UINT id, const CRect& rect, CWnd* owner,
                                         CSymbolBoxSearch::Sources sources) {
  if (!CreateComboEdit(parent, id, rect, owner)) return FALSE;
  m_painter.SetTable(sources.table);
  m_painter.SetSearchRows(m_family != CSymbolBoxSearch::Family::Plain);
  if (sources.lookupName) m_painter.SetNameLookup(sources.lookupName);
  m_recentSymbols = sources.recentSymbols;
  m_search = std::make_unique<CSymbolBoxSearch>(m_family, std::move(sources));
  m_search->SetTarget(GetSafeHwnd());
  if (!m_loadHeight) {
    m_loadHeight = [] { return RecentSymbolMgr().GetSymbolWindowHeight(); };
    m_saveHeight = [](int height) { RecentSymbolMgr().SetSymbolWindowHeight(height); };
  }
  if (!m_list.CreateList(this)) return FALSE;
  m_list.SetChooseHandler([this](int index) { ChooseRow(index); });
  m_list.SetDrawItemHandler([this](CDC& dc, const CRect& rect, const std::string& text, bool selected) {
    m_painter.DrawItem(dc, rect, text, selected);
  });
  m_list.SetHeightChangedHandler([this](int height) {
    if (m_saveHeight) m_saveHeight(height);
  });
  // A click elsewhere (the go button beside the box, a pane) closed the list: the face shows it up again.
  m_list.SetDismissHandler([this] { Invalidate(FALSE); });
  CDC measure;
  m_list.SetMinHeight(m_painter.MinimumListHeight(measure));
  return TRUE;
}

void CNUXSymbolComboBox::SetListHeightStore(std::function<int()> load, std::function<void(int)> save) {
  m_loadHeight = std::move(load);
  m_saveHeight = std::move(save);
}

void CNUXSymbolComboBox::Refill() {
  m_painter.SetHighlight(m_search->GetHighlight());
  m_painter.SetMoreText(m_moreText);
  m_list.SetItems(WithTypedPages(m_search->GetItems()), kSymbolListSeparator, m_moreText, kSymbolListMore);
}

void CNUXSymbolComboBox::RefillWhileTyping() {
  Refill();
  // Only a text being typed pops the list up: a search that ends after Enter carried the text out (a page
  // opened, a symbol shown) leaves the list closed.
  if (m_popupWhileTyping && m_textTyped && !m_list.IsPoppedUp() && m_list.GetCount() > 0) ShowList();
}

std::vector<std::string> CNUXSymbolComboBox::WithTypedPages(std::vector<std::string> items) const {
  if (!m_typedPages) return items;
  const std::string typed = m_textTyped ? GetEditText() : std::string();
  std::vector<std::string> pages;
  for (const std::string& page : m_typedPages())
    if (!page.empty() && page.rfind(typed, 0) == 0 && std::find(items.begin(), items.end(), page) == items.end())
      pages.push_back(page);
  if (pages.empty()) return items;
  auto at = !items.empty() && items.back() == kSymbolListMore ? items.end() - 1 : items.end();
  if (at != items.begin()) pages.insert(pages.begin(), kSymbolListSeparator);
  items.insert(at, pages.begin(), pages.end());
  return items;
}

void CNUXSymbolComboBox::ShowList() {
  Refill();
  CDC measure;
  const int itemHeight = m_painter.ItemHeight(measure);
  m_list.SetItemHeight(itemHeight);
  int height = 0;
  const int saved = m_loadHeight ? m_loadHeight() : -1;
  if (m_sized) {
    height = m_list.GetListHeight();
  } else if (saved >= 0 && saved <= kSymbolListMaxSavedHeight) {
    height = saved;
  } else {
    int recent = 0;
    if (m_recentSymbols) {
      for (const std::string& id : m_recentSymbols())
        if (!id.empty()) ++recent;
    }
    const int rows = m_dropDownItems > 0 && m_dropDownItems < recent ? m_dropDownItems
                                                                     : std::max(kSymbolListDefaultRows, recent);
    height = rows * itemHeight + kListExtraHeight;
  }
  m_sized = true;
  const CRect box = GetEditScreenRect();
  CRect whole;
  GetWindowRect(&whole);
  const int width = m_dropDownWidth >= 1 ? m_dropDownWidth : whole.Width();
  m_list.Popup(box, width, height);
  // On a floating symbol bar the list is a window the bar does not track: it is enabled at each showing and
  // forgets that it was sized, so the next pop-up takes the kept height (or the row count) again.
  if (IsOnFloatingListBar()) {
    m_list.EnableWindow(TRUE);
    m_sized = false;
  }
  Invalidate(FALSE);  // a painted face shows its button pressed while the list is down
}

BOOL CNUXSymbolComboBox::IsOnFloatingListBar() const {
  CWnd* bar = GetParent();
  if (bar == nullptr || !IsToolBarFloating(bar)) return FALSE;
  const UINT id = static_cast<UINT>(bar->GetDlgCtrlID());
  if (id == kFloatingSymbolBarId || id == kFloatingSymbolBar2Id) return TRUE;
  return m_family != CSymbolBoxSearch::Family::Edit && id == kMiniTradeSymbolBarId ? TRUE : FALSE;
}

void CNUXSymbolComboBox::HideList() {
  if (!m_list.IsPoppedUp()) return;
  m_list.Hide();
  Invalidate(FALSE);
}

LRESULT CNUXSymbolComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SYMBOL_SEARCH_RESULT) {
    std::unique_ptr<CSearchResultParam> param(reinterpret_cast<CSearchResultParam*>(wParam));
    if (m_search && m_search->OnSearchResult(std::move(param))) RefillWhileTyping();
    return 0;
  }
  return CComboEdit::WindowProc(message, wParam, lParam);
}

void CNUXSymbolComboBox::OnTimer(UINT_PTR id) {
  if (id != kSymbolSearchTimerId) {
    CComboEdit::OnTimer(id);
    return;
  }
  // The frame's box searches once after the last change; the edit bar's box keeps ticking while focused.
  if (m_family != CSymbolBoxSearch::Family::Edit) KillTimer(kSymbolSearchTimerId);
  if (m_search && m_search->OnTimerTick(GetEditText())) RefillWhileTyping();
}

void CNUXSymbolComboBox::OnDestroy() {
  KillTimer(kSymbolSearchTimerId);
  if (m_list.GetSafeHwnd() != nullptr) m_list.DestroyWindow();
  CComboEdit::OnDestroy();
}

void CNUXSymbolComboBox::OnEditChanged() {
  m_textTyped = true;
  // Each change restarts the timer, so the search runs 500 ms after the last key.
  SetTimer(kSymbolSearchTimerId, kSymbolSearchTimerMs);
}

void CNUXSymbolComboBox::OnEditFocus(BOOL gained) {
  if (gained) {
    m_savedText = GetEditText();
    SetCaretToEnd();
    SetTimer(kSymbolSearchTimerId, kSymbolSearchTimerMs);
  } else {
    KillTimer(kSymbolSearchTimerId);
    // The floating bar 7000 exists only for typing a symbol: it goes away when the typing ends.
    CWnd* bar = GetParent();
    if (m_family != CSymbolBoxSearch::Family::Edit && bar != nullptr &&
        static_cast<UINT>(bar->GetDlgCtrlID()) == kFloatingSymbolBarId && IsToolBarFloating(bar))
      bar->ShowWindow(SW_HIDE);
  }
}

void CNUXSymbolComboBox::OnDropDown() {
  if (m_list.IsPoppedUp()) {
    HideList();
    return;
  }
  // A text the user is typing narrows the list; the text that was last carried out (a page number, a symbol
  // already shown) is no search, and the button lists every symbol kept.
  m_search->StartSearch(m_textTyped ? GetEditText() : std::string());
  ShowList();
}

void CNUXSymbolComboBox::ExecuteTyped() {
  m_textTyped = false;
  Execute();
}

int CNUXSymbolComboBox::OnEditKey(UINT vk) {
  switch (vk) {
    case VK_ESCAPE:
      HideList();
      SetEditText(m_savedText);
      return 1;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
      if (!m_list.IsPoppedUp()) {
        OnDropDown();
        return 1;
      }
      m_list.MoveSelection(vk == VK_UP     ? -1
                          : vk == VK_DOWN ? 1
                          : vk == VK_PRIOR ? -kListPageRows
                                           : kListPageRows);
      return 1;
    case VK_INSERT:
    case kVkF7:
    case kVkF8:
    case kVkF9:
      // The keys of the panes' own commands: the list closes and the key goes on.
      HideList();
      if (m_family == CSymbolBoxSearch::Family::Edit) {
        FocusEdit();
      } else if (CWnd* owner = CWnd::FromHandle(GetOwnerHwnd())) {
        owner->SetFocus();
      }
      return 2;
    case VK_RETURN:
      if (m_list.IsPoppedUp() && m_list.GetCurSel() >= 0) {
        const std::string item = m_list.GetText(m_list.GetCurSel());
        // The edit bar's box leaves Enter on the separator to the default handling: nothing is executed.
        if (item == kSymbolListSeparator && m_family == CSymbolBoxSearch::Family::Edit) return 2;
        if (item == kSymbolListMore) {
          if (m_onMore) m_onMore();
        } else if (item != kSymbolListSeparator) {
          SetEditText(item);
        }
        HideList();
        OnBeforeListExecute();
        ExecuteTyped();
        return 1;
      }
      // The box executes the typed text itself.
      HideList();
      m_textTyped = false;
      return 0;
    default:
      return 0;
  }
}

BOOL CNUXSymbolComboBox::ClaimsEditKey(UINT vk) {
  return vk == VK_ESCAPE && m_list.IsPoppedUp() ? TRUE : FALSE;
}

void CNUXSymbolComboBox::ChooseRow(int index) {
  const std::string item = m_list.GetText(index);
  if (item == kSymbolListSeparator) return;
  if (item == kSymbolListMore) {
    if (m_onMore) m_onMore();
  } else {
    SetEditText(item);
  }
  HideList();
  OnBeforeListExecute();
  ExecuteTyped();
}
