// The trade workspace's group-view bar: one button per group document of the active trade service's layout,
// shown only for the groups the service and its accounts may trade.

#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/BarStateStore.h"
#include "frame/MainFrame.h"
#include "frame/FrameTradeServices.h"
#include "frame/GroupDocBarTheme.h"
#include "frame/TradeGroupWindow.h"
#include "frame/TradeWorkspaceIds.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarPaint.h"

namespace {

// Builds the group-view bar from the trade layout document and keeps its buttons in line with the
// markets that the active service and account allow. A rebuild replaces the window, adds a button
// for each valid group section, installs the look and then filters the buttons by market mask. The
// same filtering moves the trade window to another group when the current one is no longer
// offered. The bar, its theme and its paint hook are separate members, and the hook draws through
// a plain pointer to the theme, so it has to be released before the theme.
constexpr UINT kGroupViewBarId = kBarDocked1013;
constexpr const char* kGroupBarId = "ID";
constexpr const char* kGroupBarDescription = "Description";
constexpr const char* kGroupBarTips = "Tips";
constexpr const char* kGroupBarBmpBar = "BmpBar";
constexpr const char* kGroupBarIconSize = "IconSize";
constexpr const char* kGroupBarButtonSize = "ButtonSize";
// The home group's button (group 8) shows its caption; with BmpBar 1 the others show only their picture.
constexpr UINT kHomeGroupButton = 508;
constexpr int kBmpBarPictures = 1;
constexpr int kButtonStyleIcon = 1;
constexpr int kButtonStyleCaption = 2;
constexpr int kButtonStyleIconAndCaption = 3;
// The bar type of a tool bar, for the look's borders.
constexpr int kGroupDocToolBarType = 1;

// The group is the button's offset from the first group command, so button 508 is group 8.
// Subtracting as signed numbers gives a negative group for an id below the range instead of a huge
// one.
int GroupOfButton(UINT id) { return static_cast<int>(id) - static_cast<int>(kCmdGroupDocFirst); }

}  // namespace

// Without a registered service the mask is 0, which ShowGroupButtons takes as a reason to leave
// the button as it is.
int CMainFrame::TradeGroupMask(int group) const {
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  return tradeServices.tradeGroupMask ? tradeServices.tradeGroupMask(group) : 0;
}

BOOL CMainFrame::BuildGroupViewBar() {
  auto bar = std::make_unique<CToolBar>();
  // A rebuilt bar keeps the old one's visibility; a first bar waits hidden for the trade workspace.
  const bool shown = groupViewBar_ && groupViewBar_->GetSafeHwnd() != nullptr && groupViewBar_->IsWindowVisible();
  // The paint hook is released while the window it was installed on still exists; the window is
  // destroyed after that.
  groupViewBarPaint_.reset();
  if (groupViewBar_ && groupViewBar_->GetSafeHwnd() != nullptr) groupViewBar_->DestroyWindow();
  groupViewBar_.reset();
  if (!bar->CreateToolBar(this, kGroupViewBarId, WS_CHILD)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildGroupViewBar() the bar cannot be made");
    return FALSE;
  }
  bar->SetUpdateHandler([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
  bar->SetContextMenuHandler([this](CPoint screen) { ShowBarsContextMenu(screen); });
  // Stored before the buttons are added, because AddGroupButton and ApplyGroupViewBarLook work on
  // the member. If creating the window failed above, the member stays empty and the other methods
  // return early.
  groupViewBar_ = std::move(bar);
  // These values stand if there is no layout document or it has no groups: the bar is then made
  // without buttons but still gets its look.
  int bmpBar = 0;
  CSize iconSize, buttonSize;
  if (CKvtAppProp* layout = GetTradeLayoutDocument()) {
    if (std::unique_ptr<CXTPPropExchangeXMLNode> groups = layout->GetGroupDocs()) {
      groups->SetLoading(TRUE);
      PX_Int(groups.get(), kGroupBarBmpBar, bmpBar, 0);
      PX_Size(groups.get(), kGroupBarIconSize, iconSize);
      PX_Size(groups.get(), kGroupBarButtonSize, buttonSize);
      for (const auto& section : groups->GetSections(CKvtAppProp::kGroupDocSection)) AddGroupButton(*section, bmpBar);
    }
  }
  ApplyGroupViewBarLook(bmpBar, iconSize, buttonSize);
  groupViewBar_->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  UpdateGroupViewButtons();
  RecalcLayout();
  return TRUE;
}

void CMainFrame::AddGroupButton(CXTPPropExchangeXMLNode& section, int bmpBar) {
  int id = 0;
  std::string description, tips;
  PX_Int(&section, kGroupBarId, id, 0);
  PX_String(&section, kGroupBarDescription, description);
  PX_String(&section, kGroupBarTips, tips);
  // An id outside the group commands is logged and skipped, and the remaining sections still get
  // their buttons.
  if (id < static_cast<int>(kCmdGroupDocFirst) || id > static_cast<int>(kCmdGroupDocLast)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildGroupViewBar() group document id %d", id);
    return;
  }
  const UINT command = static_cast<UINT>(id);
  // The home button has picture and caption whatever BmpBar says. For the others, 1 gives the
  // picture alone and any other value the caption alone.
  const int style = command == kHomeGroupButton  ? kButtonStyleIconAndCaption
                    : bmpBar == kBmpBarPictures ? kButtonStyleIcon
                                                : kButtonStyleCaption;
  groupViewBar_->AddButton(command, description, style, tips);
}

void CMainFrame::ApplyGroupViewBarLook(int bmpBar, CSize iconSize, CSize buttonSize) {
  auto paint = std::make_unique<CToolBarPaintHook>();
  const bool tabs = bmpBar == kGroupDocBarTabLook;
  // The flag is captured by value because the painter is called long after this method has
  // returned.
  const BOOL installed = paint->Install(groupViewBar_.get(), [tabs](CDC& dc, const ToolBarPaintBar& state) {
    if (tabs)
      CGroupDocBarTabTheme::FillCommandBar(dc, state.client);
    else
      CGroupDocBarTheme::FillCommandBar(dc, state.client);
  });
  // On failure the new hook is dropped and the bar stays usable without the custom look.
  if (!installed) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildGroupViewBar() the bar's look cannot be installed");
    return;
  }
  paint->SetBarBorder(tabs ? CGroupDocBarTabTheme::GetCommandBarBorders()
                           : CGroupDocBarTheme::GetCommandBarBorders(kGroupDocToolBarType));
  std::unique_ptr<CGroupDocBarTheme> theme =
      tabs ? std::make_unique<CGroupDocBarTabTheme>() : std::make_unique<CGroupDocBarTheme>();
  theme->SetIconSize(iconSize);
  theme->SetButtonSize(buttonSize);
  paint->SetIconSize(iconSize);
  // The pointer stays valid when the theme is moved into the member below, since only ownership
  // moves and not the object.
  const CGroupDocBarTheme* look = theme.get();
  paint->AttachButtons(
      [look](CDC& dc, const ToolBarPaintButton& button) { look->DrawControlToolBarParent(dc, button, TRUE); },
      [look](CDC& dc, const ToolBarPaintButton& button) { return look->DrawControlToolBarParent(dc, button, FALSE); });
  // The old hook goes first, as its button painters point into the old theme, which the next line
  // destroys.
  groupViewBarPaint_.reset();
  groupViewBarTheme_ = std::move(theme);
  groupViewBarPaint_ = std::move(paint);
}

BOOL CMainFrame::ShowGroupButtons(int marketMask) {
  if (!groupViewBar_ || groupViewBar_->GetSafeHwnd() == nullptr) return FALSE;
  for (UINT id : groupViewBar_->GetCommandIds()) {
    const int mask = TradeGroupMask(GroupOfButton(id));
    // One shared bit is enough to show a button: group mask 2 against market mask 6 shows it, 4
    // against 2 hides it. A group mask of 0 leaves the visibility unchanged.
    if (mask != 0) groupViewBar_->SetButtonVisible(id, (mask & marketMask) != 0 ? TRUE : FALSE);
  }
  return TRUE;
}

int CMainFrame::GetFirstVisibleGroup() const {
  if (!groupViewBar_ || groupViewBar_->GetSafeHwnd() == nullptr) return -1;
  // First means first in the order of the bar's command ids, not the lowest group number. With no
  // button visible the result is -1.
  for (UINT id : groupViewBar_->GetCommandIds()) {
    if (groupViewBar_->IsButtonVisible(id)) return GroupOfButton(id);
  }
  return -1;
}

int CMainFrame::TradeServiceMarketMask() const {
  CDealMgr* deals = DealMgr();
  // A result of 0, here or when the service type cannot be read, makes ShowGroupButtons hide every
  // button whose group has a mask.
  if (deals == nullptr) return 0;
  const std::string tsid = deals->GetActServiceTSID();
  int mask = 0;
  if (!HVGetTSServiceType(tsid.c_str(), &mask)) return 0;
  // Hong Kong groups only for an account that may trade there; the other markets follow the service.
  if ((deals->GetAccountSupportTrade(tsid) & kAccountTradesHongKong) == 0) mask &= ~HV_SERVICE_OVERSEAS;
  return mask;
}

BOOL CMainFrame::UpdateGroupViewButtons() {
  // While the service is not connected, the buttons and the group shown stay as they are.
  if (!IsServiceConnected()) return TRUE;
  const int mask = TradeServiceMarketMask();
  // The buttons are filtered before a replacement is looked for, because GetFirstVisibleGroup goes
  // by their visibility.
  ShowGroupButtons(mask);
  if (tradeGroupWindow_ == nullptr) return TRUE;
  const int current = tradeGroupWindow_->GetGroupIndex();
  // An index of kNoTradeGroup or above needs no replacement, nor does a group that shares a market
  // with the service.
  if (current >= kNoTradeGroup || (TradeGroupMask(current) & mask) != 0) return TRUE;
  // The group shown is no longer one the service trades: the first group still offered takes its place.
  const int first = GetFirstVisibleGroup();
  // The last group is recorded only after the switch has succeeded; with nothing left to offer,
  // the window keeps its group.
  if (first < 0 || !tradeGroupWindow_->SwitchGroup(first)) return TRUE;
  tradeGroupWindow_->SetLastGroup(first);
  RepaintGroupViewBar();
  return TRUE;
}

void CMainFrame::RepaintGroupViewBar() {
  if (!groupViewBar_ || groupViewBar_->GetSafeHwnd() == nullptr) return;
  groupViewBar_->UpdateCommandUI();
  groupViewBar_->Invalidate();
}

void CMainFrame::ShowGroupViewBar(BOOL show) {
  if (!groupViewBar_ || groupViewBar_->GetSafeHwnd() == nullptr) return;
  groupViewBar_->ShowWindow(show ? SW_SHOW : SW_HIDE);
  // The bar takes up room in the frame, so the layout is worked out again after it appears or
  // goes.
  RecalcLayout();
}
