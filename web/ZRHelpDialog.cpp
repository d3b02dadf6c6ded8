/*
 * Runs a panel of tabs above one tree that five providers take turns to fill. Tab positions and
 * provider numbers are different things: tabOrder_ maps a position to a number, an empty order
 * means they are equal, and current_ holds a number. OnCreate builds the controls and providers,
 * CreatePanel then adds fonts, tabs and pictures, and ShowProvider refills the tree when the
 * choice changes. Notices from the tree and the stock manager go to the provider at GetCurrentTab.
 * SaveState and LoadState carry order, visibility and choice through the registry.
 */
#include "web/ZRHelpDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "config/FontMgr2.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "frame/ZRPaneManager.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "util/TextSplit.h"
#include "web/TecPointTreeData.h"
#include "web/ZRHelpHTMLData.h"
#include "web/ZRHelpMyFavorite.h"
#include "web/ZRHelpTreeDataStockUser.h"

namespace {
// Pictures of the tree's and the tabs' images, and their cells.
constexpr UINT kTreeBitmap = 9265;
constexpr UINT kTabBitmap = 9266;
constexpr int kTreeImageWidth = 16;
constexpr int kTabImageWidth = 32;
constexpr COLORREF kImageMask = RGB(192, 192, 192);
// Layout: the arrow's strip at the right edge, its height around the middle, the margins of the tabs and tree.
constexpr int kArrowStripWidth = 10;
constexpr int kArrowHalfHeight = 20;
constexpr int kContentTop = 5;
constexpr int kContentLeft = 2;
constexpr int kTreeGap = 5;
constexpr int kDefaultTabHeight = 30;
// Fonts: the tree's rows are this much higher than its own, the tabs use the text face at this size.
constexpr int kTreeRowExtra = 5;
constexpr int kTabFontSize = 15;
// The arrow's directions.
constexpr int kArrowLeft = 2;
constexpr int kArrowRight = 3;
}  // namespace

CZRHelpDialog::CZRHelpDialog() = default;

CZRHelpDialog::~CZRHelpDialog() {
  // The window is destroyed while this class's members still exist and OnDestroy still resolves to
  // this class; the base destructor would be too late for both.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CZRHelpDialog::CreatePanel(CWnd* parent, CWnd* owner) {
  owner_ = owner != nullptr ? owner : parent;
  // Create runs OnCreate before it returns, so the controls and providers exist for the steps
  // below.
  if (!Create("ZRHelpDialog", "", WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 200, 400), parent, 0)) return FALSE;
  // What a dialog's initialisation does: the panel hears the data and login notices of the stock manager.
  if (g_pStockMgr == nullptr || !g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRHelpDialog::CreatePanel() cannot register with the stock manager");
    return TRUE;
  }
  registered_ = true;
  UpdateFonts();
  RebuildTabs();
  BuildImageLists();
  return TRUE;
}

int CZRHelpDialog::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!tabs_.Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_ZR_HELP_TABS)) return -1;
  if (!tree_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | CTreeCtrl::TVS_SHOWSELALWAYS | CTreeCtrl::TVS_LINESATROOT,
                    CRect(), this, IDC_ZR_HELP_TREE))
    return -1;
  arrow_.SetDirection(kArrowLeft);
  arrow_.Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_ZR_HELP_ARROW);
  // In provider-number order: the index is the provider's number.
  providers_.push_back(std::make_unique<CZRHelpTreeDataStockUserList>());
  providers_.push_back(std::make_unique<CZRHelpTreeDataStockUserGroup>());
  providers_.push_back(std::make_unique<CTecPointTreeData>());
  providers_.push_back(std::make_unique<CZRHelpMyFavorite>());
  providers_.push_back(std::make_unique<CZRHelpHTMLData>());
  for (auto& provider : providers_) provider->SetTreeCtrl(&tree_);
  return 0;
}

void CZRHelpDialog::OnDestroy() {
  // With the list empty GetProvider gives null, so a notice that still arrives during destruction
  // finds no provider and is answered with 0.
  providers_.clear();
  if (tips_.IsCreated()) tips_.Destroy();
  if (registered_ && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  registered_ = false;
  CWnd::OnDestroy();
}

void CZRHelpDialog::BuildImageLists() {
  if (!treeImages_.Create(GetResBitmapPath(kTreeBitmap), kTreeImageWidth, kImageMask)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRHelpDialog::BuildImageLists() no picture %u", kTreeBitmap);
    return;
  }
  tree_.SetImageList(&treeImages_);
  if (!tabImages_.Create(GetResBitmapPath(kTabBitmap), kTabImageWidth, kImageMask)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CZRHelpDialog::BuildImageLists() no picture %u", kTabBitmap);
    // The tab row has not changed in this case, so the layout can stay.
    return;
  }
  tabs_.SetImageList(&tabImages_);
  // The tab row grew with its pictures: the tree goes below it again.
  RecalcLayout();
}

void CZRHelpDialog::UpdateFonts() {
  // The panel is no dialog made from a template, so the program's text face at its default size stands for the
  // dialog's own font.
  CFontRef panelFont;
  if (CFontMgr2::GetTextFontRef(0, &panelFont) && panelFont) {
    panelFont_ = panelFont;
    tree_.SetFont(&panelFont_->GetFont());
    // From the tree's own row height each time, so applying the fonts again does not grow the rows.
    if (treeRowHeight_ == 0) treeRowHeight_ = tree_.GetItemHeight();
    // A row of 16 pixels becomes 21 and is 21 again on the next call, not 26.
    tree_.SetItemHeight(treeRowHeight_ + kTreeRowExtra);
  }
  CFontRef tabFont;
  if (CFontMgr2::GetTextFontRef(kTabFontSize, &tabFont) && tabFont) {
    tabFont_ = tabFont;
  } else {
    // The fallback may be empty too, so it is tested before use.
    tabFont_ = panelFont_;
  }
  if (tabFont_) tabs_.SetFont(&tabFont_->GetFont());
  RecalcLayout();
}

void CZRHelpDialog::SetPaneManager(CZRPaneManager* panes) {
  panes_ = panes;
  tree_.SetPaneManager(panes);
}

CZRHelpTreeDataBase* CZRHelpDialog::GetProvider(int provider) const {
  // Numbers outside the list, such as -1 for no provider, give null.
  return provider >= 0 && provider < static_cast<int>(providers_.size()) ? providers_[provider].get() : nullptr;
}

CZRHelpTreeDataBase* CZRHelpDialog::ProviderAtTab(int position, int* provider) const {
  if (provider != nullptr) *provider = -1;
  if (position < 0 || position >= static_cast<int>(providers_.size())) return nullptr;
  if (!tabOrder_.empty() && position >= static_cast<int>(tabOrder_.size())) return nullptr;
  // With order {4, 0}, position 0 gives provider 4, while position 2 gives null and -1. An order
  // entry with no provider behind it, say 9, still reports 9 through the pointer but returns null.
  const int number = tabOrder_.empty() ? position : static_cast<int>(tabOrder_[position]);
  if (provider != nullptr) *provider = number;
  return GetProvider(number);
}

int CZRHelpDialog::TabOfProvider(int provider) const {
  if (tabOrder_.empty()) return provider >= 0 && provider < static_cast<int>(providers_.size()) ? provider : -1;
  // The reverse of ProviderAtTab: with order {4, 0} provider 0 is at tab 1 and provider 2 has no
  // tab, so -1. A number listed twice is found at its first place.
  const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), static_cast<UINT>(provider));
  return at == tabOrder_.end() ? -1 : static_cast<int>(at - tabOrder_.begin());
}

int CZRHelpDialog::GetCurrentTab() const {
  if (tabsVisible_) return tabs_.GetCurSel();
  // With the tabs hidden the HTML provider stands for the current tab, if an order lists it;
  // otherwise position 0 is taken.
  const int position = TabOfProvider(kHelpProviderHtml);
  return !tabOrder_.empty() && position >= 0 ? position : 0;
}

void CZRHelpDialog::RebuildTabs() {
  if (providers_.empty()) return;
  tabs_.DeleteAllItems();
  if (!tips_.IsCreated() && tabs_.GetSafeHwnd() != nullptr && tips_.Create(&tabs_)) {
    // A tab's tip is the tip of the provider at that position.
    tips_.SetHitTest([this](CPoint point, CRect* rect) -> int {
      for (int p = 0; p < tabs_.GetItemCount(); ++p) {
        CRect tab;
        if (!tabs_.GetItemRect(p, &tab) || !tab.PtInRect(point)) continue;
        if (rect != nullptr) *rect = tab;
        int number = -1;
        // Looked up at each hit, so a new tab order needs no new hit test.
        ProviderAtTab(p, &number);
        // Indexed by provider number, so its order must follow that of providers_.
        static constexpr UINT kTipIds[] = {62910, 62911, 62912, 62913, 62908};
        return number >= 0 && number < kHelpProviderCount ? static_cast<int>(kTipIds[number]) : 0;
      }
      return 0;
    });
  }
  tips_.Activate(TRUE);
  // Tabs go in provider order, each at its position, so a position is filled once the ones before it are.
  std::vector<std::pair<int, int>> placed;
  for (int n = 0; n < static_cast<int>(providers_.size()); ++n) {
    const int p = TabOfProvider(n);
    // A provider that the order leaves out gets no tab.
    if (p >= 0) placed.emplace_back(p, n);
  }
  // With order {4, 0} the loop collects (1, 0) and (0, 4); sorting by position puts provider 4
  // first.
  std::sort(placed.begin(), placed.end());
  for (const auto& [position, number] : placed) providers_[number]->AddTab(&tabs_, position);
  // current_ stays as it is when its provider has no tab; the first tab is then shown.
  const int selected = TabOfProvider(current_);
  tabs_.SetCurSel(selected >= 0 ? selected : 0);
  RegisterTabTips();
  ShowProvider(tabs_.GetCurSel());
}

void CZRHelpDialog::RegisterTabTips() {
  // Old tips go first, as RecalcLayout comes here on every layout and would otherwise add them
  // again.
  for (auto& provider : providers_) provider->RemoveTabTip(&tabs_, &tips_);
  for (int n = 0; n < static_cast<int>(providers_.size()); ++n) {
    const int p = TabOfProvider(n);
    if (p >= 0) providers_[n]->AddTabTip(&tabs_, &tips_, p);
  }
}

void CZRHelpDialog::ShowProvider(int position) {
  int number = -1;
  CZRHelpTreeDataBase* provider = position >= 0 ? ProviderAtTab(position, &number) : nullptr;
  // A position without a provider leaves the tree as it is.
  if (provider == nullptr) return;
  tree_.SelectItem(nullptr);
  tree_.DeleteAllItems();
  tree_.SetProviderId(number);
  provider->FillTree(&tree_);
}

void CZRHelpDialog::SelectProvider(int provider) {
  const int position = TabOfProvider(provider);
  // Already shown: returning here spares the tree a refill, which would lose what is open and
  // selected in it.
  if (provider == current_ && position >= 0 && tabs_.GetCurSel() == position) return;
  current_ = provider;
  // The choice is remembered even without a tab, and RebuildTabs selects it once an order includes
  // it.
  if (position < 0) return;
  tabs_.SetCurSel(position);
  ShowProvider(position);
}

void CZRHelpDialog::SetTabOrder(const std::vector<UINT>& order) {
  // The same order again would rebuild the tabs and refill the tree for nothing.
  if (order == tabOrder_) return;
  tabOrder_ = order;
  RebuildTabs();
}

void CZRHelpDialog::SetTabsVisible(BOOL visible) {
  tabsVisible_ = visible != FALSE;
  RecalcLayout();
}

void CZRHelpDialog::ShowArrowButton(BOOL show) { arrow_.ShowWindow(show ? SW_SHOW : SW_HIDE); }

void CZRHelpDialog::SetCollapsed(BOOL collapsed) {
  collapsed_ = collapsed != FALSE;
  arrow_.SetDirection(collapsed_ ? kArrowRight : kArrowLeft);
  Invalidate();
}

void CZRHelpDialog::ResetProviders() {
  for (auto& provider : providers_) provider->Reset();
}

void CZRHelpDialog::OnArrowClicked() {
  SetCollapsed(collapsed_ ? FALSE : TRUE);
  CRect client;
  GetClientRect(&client);
  // The width passed is the one before the resize, and the flag is TRUE when the panel has just
  // been expanded.
  if (panes_ != nullptr) panes_->ResizeHelpPane(IDP_ZR_HELP_PANE, collapsed_ ? FALSE : TRUE, client.Width());
  UpdateWindow();
}

void CZRHelpDialog::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect c;
  GetClientRect(&c);
  const int mid = (c.top + c.bottom) / 2;
  // In a client area of 200 by 400 the arrow covers x 190 to 200 and y 180 to 220. In one 30 high
  // the limits cut it to y 0 to 30.
  arrow_.MoveWindow(CRect(c.right - kArrowStripWidth, std::max(c.top, mid - kArrowHalfHeight), c.right,
                          std::min(c.bottom, mid + kArrowHalfHeight)));
  CRect r;
  r.right = std::max(c.left, c.right - kArrowStripWidth);
  r.top = kContentTop;
  // In a panel no wider than the strip, left and right both become 0, and the empty rectangle
  // hides tabs and tree below.
  r.left = std::min(r.right, c.left + kContentLeft);
  r.bottom = c.bottom;
  int tabHeight = 0;
  if (tabsVisible_) {
    tabs_.MoveWindow(r);
    tabs_.ShowWindow(r.IsRectEmpty() ? SW_HIDE : SW_SHOW);
    CRect first;
    tabHeight = tabs_.GetItemRect(0, &first) && first.Height() > 0 ? first.Height() : kDefaultTabHeight;
  } else {
    tabs_.ShowWindow(SW_HIDE);
    tabs_.MoveWindow(CRect());
  }
  CRect treeRect = r;
  // With a tab row of 30 the tree starts at 5 + 30 + 5 = 40, with the tabs hidden at 10.
  treeRect.top = kContentTop + tabHeight + kTreeGap;
  // A low panel would give a bottom above the top; the limit makes the rectangle empty, and the
  // tree is hidden.
  if (treeRect.bottom < treeRect.top) treeRect.bottom = treeRect.top;
  tree_.MoveWindow(treeRect);
  tree_.ShowWindow(treeRect.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  RegisterTabTips();
}

void CZRHelpDialog::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) RecalcLayout();
}

void CZRHelpDialog::OnSetFocus(CWnd*) {
  // Without a selected item or a pane the user activated, the focus stays on the panel.
  if (tree_.GetSelectedItem() != nullptr && panes_ != nullptr && panes_->GetUserActivated()) tree_.SetFocus();
}

BOOL CZRHelpDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_ZR_HELP_ARROW) {
    OnArrowClicked();
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

HelpTreeEvent CZRHelpDialog::MakeEvent(NMHDR* header, LRESULT* result) {
  HelpTreeEvent event;
  event.tree = &tree_;
  event.owner = owner_ != nullptr ? owner_ : GetParent();
  event.header = header;
  // Points to the caller's local variable, so the event is valid for that one call.
  event.result = result;
  return event;
}

BOOL CZRHelpDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr) return FALSE;
  if (wParam == IDC_ZR_HELP_TABS && header->code == TCN_SELCHANGE) {
    // A change of selection while the tabs are hidden does not count as the user's choice.
    if (!tabs_.IsWindowVisible()) return TRUE;
    const int position = tabs_.GetCurSel();
    if (position < 0 || position >= static_cast<int>(tabOrder_.size())) return TRUE;
    current_ = static_cast<int>(tabOrder_[position]);
    if (panes_ != nullptr) panes_->SetProviderForDocKind(current_);
    ShowProvider(position);
    return TRUE;
  }
  if (wParam != IDC_ZR_HELP_TREE) return CWnd::OnNotify(wParam, lParam, result);
  CZRHelpTreeDataBase* provider = ProviderAtTab(GetCurrentTab());
  if (provider != nullptr) {
    // The answer is collected and dropped, so a provider cannot stop a selection change or an
    // expansion by it.
    LRESULT slot = 0;
    HelpTreeEvent event = MakeEvent(header, &slot);
    switch (header->code) {
      case CTreeCtrl::TVN_SELCHANGED: provider->OnSelChanged(event); break;
      case CTreeCtrl::TVN_SELCHANGING: provider->OnSelChanging(event); break;
      case CTreeCtrl::TVN_ITEMEXPANDING: provider->OnItemExpanding(event); break;
      case CTreeCtrl::TVN_ITEMEXPANDED: provider->OnItemExpanded(event); break;
      case NM_CLICK: provider->OnClick(event); break;
      case NM_RCLICK: provider->OnRClick(event); break;
      default: break;
    }
  }
  // Whatever the provider did, the tree goes on as it would.
  *result = 0;
  return TRUE;
}

LRESULT CZRHelpDialog::RouteServiceNotice(UINT message, WPARAM wParam, LPARAM lParam) {
  if (tabs_.GetSafeHwnd() == nullptr) return 0;
  CZRHelpTreeDataBase* provider = ProviderAtTab(GetCurrentTab());
  if (provider == nullptr) return 0;
  LRESULT slot = 0;
  HelpTreeEvent event = MakeEvent(nullptr, &slot);
  if (message == WM_HQ_DATA_NOTIFY) provider->OnDataNotify(event, static_cast<int>(wParam), lParam);
  else provider->OnLoginNotify(event, static_cast<int>(wParam), lParam);
  // Unlike with tree notices, the provider's answer goes back to the sender.
  return slot;
}

LRESULT CZRHelpDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HQ_DATA_NOTIFY || message == WM_KVS_NOTIFY) return RouteServiceNotice(message, wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CZRHelpDialog::HelpCommand(int type, const std::string& text) {
  CZRHelpTreeDataBase* menu = GetProvider(kHelpProviderHtml);
  if (type == kHelpCommandClear) {
    if (tabsVisible_) {
      const int position = tabs_.GetCurSel();
      int number = -1;
      if (position >= 0 && position < static_cast<int>(tabOrder_.size()) && ProviderAtTab(position, &number)) {
        tree_.SetProviderId(number);
        // The tree is refilled for the other providers; these two keep its present content.
        if (number != kHelpProviderTecPoint && number != kHelpProviderHtml) ShowProvider(position);
      }
      return TRUE;
    }
    CZRHelpTreeDataBase* provider = ProviderAtTab(kHelpProviderHtml);
    if (provider == nullptr) return TRUE;
    tree_.DeleteAllItems();
    tree_.SetProviderId(tabOrder_.empty() ? -1 : static_cast<int>(tabOrder_.back()));
    return provider->DoCommand(kHelpCommandClear, text);
  }
  if (type == kHelpCommandSelectCode) {
    if (current_ != kHelpProviderHtml) {
      // While the tabs show and another provider is current, the code is dropped and TRUE
      // returned.
      if (tabsVisible_) return TRUE;
      current_ = kHelpProviderHtml;
    }
  } else if (type == kHelpCommandNewMenu && current_ != kHelpProviderHtml) {
    if (tabsVisible_) {
      const int position = TabOfProvider(kHelpProviderHtml);
      current_ = kHelpProviderHtml;
      // The HTML provider has no tab, so the menu is not loaded, though the provider stays the
      // current choice.
      if (position < 0) return TRUE;
      tabs_.SetCurSel(position);
      ShowProvider(position);
    } else {
      current_ = kHelpProviderHtml;
    }
  }
  if (menu == nullptr) return TRUE;
  tree_.SetProviderId(kHelpProviderHtml);
  return menu->DoCommand(type, text);
}

BOOL CZRHelpDialog::SaveState(CRegistryStore& store, const std::string& key) const {
  const std::string section = key + "\\" + kZRHelpStateSection;
  store.CreateKey(section);
  store.SetValue(section, kZRHelpModeValue, RegValue::Dword(static_cast<DWORD>(GetCurrentTab())));
  std::string order;
  // Commas stand within the order and colons between the pieces: visible tabs, order {4, 0} and
  // provider 4 are written as "1:4,0:4".
  for (std::size_t i = 0; i < tabOrder_.size(); ++i) order += (i == 0 ? "" : ",") + StrFormat("%u", tabOrder_[i]);
  store.SetValue(section, kZRHelpStateValue,
                 RegValue::Text(StrFormat("%d:%s:%d", tabsVisible_ ? 1 : 0, order.c_str(), current_)));
  if (panes_ != nullptr)
    store.SetValue(section, kZRHelpDocTypeValue, RegValue::Dword(static_cast<DWORD>(panes_->GetDocKind())));
  return TRUE;
}

CZRHelpDialog::State CZRHelpDialog::ReadState(const std::string& text) {
  State state;
  // Pieces by place: "0::2" is tabs hidden, no order, provider 2.
  std::vector<std::string> raw;
  SplitStringKeepEmpty(text, raw, ':');
  // Pieces that are missing leave their field unset, and LoadState then keeps the panel's value. A
  // first piece other than "1" means hidden.
  if (!raw.empty()) state.tabsVisible = EqualsNoCase(raw[0], "1");
  if (raw.size() > 1) {
    std::vector<unsigned> order;
    SplitToUIntArray(raw[1], order, ',', FALSE);
    state.tabOrder = std::vector<UINT>(order.begin(), order.end());
  }
  if (raw.size() > 2 && !raw[2].empty()) {
    // The text is the registry's, which anyone may edit: a number past an int's range is none.
    int provider = 0;
    const char* first = raw[2].data();
    const char* last = first + raw[2].size();
    // std::from_chars accepts a minus but no plus sign.
    if (*first == '+') ++first;
    const std::from_chars_result parsed = std::from_chars(first, last, provider);
    // "3x" gives 3, since parsing stops at the first other character; "x" or a number too large
    // gives 0.
    state.provider = parsed.ec == std::errc() ? provider : 0;
  }
  return state;
}

BOOL CZRHelpDialog::LoadState(const CRegistryStore& store, const std::string& key) {
  const std::string section = key + "\\" + kZRHelpStateSection;
  int mode = 0;
  if (std::optional<RegValue> value = store.GetValue(section, kZRHelpModeValue)) {
    if (std::optional<DWORD> number = value->AsDword()) mode = static_cast<int>(*number);
  }
  // This selection counts when no state text is stored; otherwise RebuildTabs selects again by
  // current_.
  tabs_.SetCurSel(mode);
  std::string state;
  if (std::optional<RegValue> value = store.GetValue(section, kZRHelpStateValue); value && value->type == REG_SZ)
    state = value->data;
  if (state.empty()) {
    ShowProvider(tabs_.GetCurSel());
    return TRUE;
  }
  const State read = ReadState(state);
  if (read.tabsVisible) tabsVisible_ = *read.tabsVisible;
  if (read.tabOrder) tabOrder_ = *read.tabOrder;
  if (read.provider) current_ = *read.provider;
  // A stored provider without a tab makes RebuildTabs choose the first one.
  RebuildTabs();
  return TRUE;
}
