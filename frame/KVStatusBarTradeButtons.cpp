// The status bar's trade buttons: the trade book and active report buttons and the trade-pane group, which
// the main frame adds once its trade panes exist, and their showing and putting away with the trade login.
#include <algorithm>
#include <string>

#include "ext/base/KVLog.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "frame/TradePaneManager.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"

namespace {

// Creates a caption button of the bar in a new pane before `before`; the pane stays empty when it fails.
std::unique_ptr<CKVIconButton> AddButtonPane(CKVStatusBar& bar, UINT pane, int before, const char* widthText,
                                             const std::string& caption, const std::string& tip) {
  // The sample text sets the width, measured on a fresh CDC and not on the caption, so a longer
  // caption doesn't widen the pane.
  const int width = CDC().GetTextExtent(widthText).cx;
  bar.InsertPane(before, {pane, width, std::string()});
  // The index is looked up only after the insertion, because the pane has none before it. The bar
  // is handed a bare pointer to the button; the caller owns the object.
  const int index = bar.CommandToIndex(pane);
  bar.SetPaneTip(index, tip);
  auto button = std::make_unique<CKVIconButton>();
  if (!button->Create(caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, 20), &bar, pane) ||
      !bar.SetPaneControl(index, button.get())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVStatusBar::AddTradePanes() button %u not created", pane);
    return nullptr;
  }
  return button;
}

}  // namespace

// The group is handed back instead of stored, so a failed creation leaves m_tradeGroup as it was.
// The text function captures this bar, so the bar has to outlive the group.
std::unique_ptr<CRIZavirPane> CKVStatusBar::CreateTradeGroup(CTradePaneManager* manager) {
  auto group = std::make_unique<CRIZavirPane>(manager);
  if (!group->Create(this, kPaneTradeButtons, [this](UINT id) { return Text(id); })) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVStatusBar::AddTradePanes() trade-pane buttons not created");
    return nullptr;
  }
  group->SetFloatingReport(m_sources.floatingReport, m_sources.placeFloatingReport);
  return group;
}

BOOL CKVStatusBar::AddTradePanes(CTradePaneManager* manager) {
  if (m_tradeGroup && m_tradePanes == manager) return TRUE;  // once per manager
  m_tradePanes = manager;
  if (m_tradeGroup) {
    // The frame made its panes anew: a group of buttons for the new manager takes the old one's place.
    std::unique_ptr<CRIZavirPane> group = CreateTradeGroup(manager);
    if (!group) return FALSE;
    const int index = CommandToIndex(kPaneTradeButtons);
    // The new group enters the pane before the old window is destroyed, so the pane doesn't refer
    // to a dead window in between. The width is 0 while the buttons are put away, which carries
    // that state over to the new group.
    SetPaneControl(index, group.get());
    SetPaneWidth(index, m_tradePanesShown ? group->GetEnabledWidth() : 0);
    m_tradeGroup->DestroyWindow();
    m_tradeGroup = std::move(group);
    return TRUE;
  }
  // Every pane goes in just before the login pane, whose index moves up each time and is therefore
  // looked up again. With login at index 2, the trade book takes 2, the group 3 and the report
  // button 4, and login ends at 5.
  const int login = CommandToIndex(kPaneLogin);
  if (login < 0) return FALSE;
  m_tradeBook = AddButtonPane(*this, kPaneTradeBook, login, kTradeBookWidthText, Text(kPaneTradeBook),
                              Text(kPaneTradeBook));
  std::unique_ptr<CRIZavirPane> group = CreateTradeGroup(manager);
  if (!group) return FALSE;
  InsertPane(CommandToIndex(kPaneLogin), {kPaneTradeButtons, group->GetEnabledWidth(), std::string()});
  if (!SetPaneControl(CommandToIndex(kPaneTradeButtons), group.get())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVStatusBar::AddTradePanes() trade-pane buttons not placed");
    return FALSE;
  }
  m_tradeGroup = std::move(group);
  m_actReport = AddButtonPane(*this, kPaneActReport, CommandToIndex(kPaneLogin), kActReportWidthText,
                              Text(kPaneActReport), Text(kPaneActReport));
  return TRUE;
}

// The group and its buttons stay, without a manager: UpdateTradePaneStates then disables them.
// Clearing m_tradePanes also makes the next AddTradePanes build a new group, even for a manager at
// the same address.
void CKVStatusBar::DetachTradePanes() {
  m_tradePanes = nullptr;
  if (m_tradeGroup) m_tradeGroup->SetManager(nullptr);
}

BOOL CKVStatusBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == kPaneTradeBook || id == kPaneActReport) {
    // A click counts as handled even when no function is set for it.
    if (m_sources.tradeButtonClicked) m_sources.tradeButtonClicked(id);
    return TRUE;
  }
  return CStatusBar::OnCommand(wParam, lParam);
}

void CKVStatusBar::ShorEvoruPanes(BOOL show, int which, BOOL restore) {
  if (!m_tradeGroup) return;
  CRIZavirPane& group = *m_tradeGroup;
  const int index = CommandToIndex(kPaneTradeButtons);
  if (which == kTradeSideAll) {
    // Only the call for all sides changes this flag; AddTradePanes reads it when it replaces the
    // group.
    m_tradePanesShown = show != FALSE;
    group.ShowSide(kTradeSideAll, show);
    group.ShowWindow(show ? SW_SHOW : SW_HIDE);
    SetPaneWidth(index, show ? group.GetEnabledWidth() : 0);
  } else {
    group.ShowSide(which, show);
    const int width = group.GetEnabledWidth();
    // Hiding one side narrows the pane by a fixed amount, held at 0 so that a small group can't
    // give a negative width.
    SetPaneWidth(index, show ? width : std::max(0, width - kTradeButtonsHideShrink));
  }
  CTradePaneManager* manager = group.GetManager();
  // Buttons and pane width are already up to date here; without a manager there are no trade panes
  // to move.
  if (manager == nullptr) return;
  if (show) {
    if (restore) {
      // The report pane's state is asked and remembered before the lines below may show the pane
      // and so change the answer.
      BOOL hidden = TRUE;
      group.ShowPane(kShowPaneAsk, kWhichReportPane, &hidden);
      manager->SetSecondPaneRemembered(hidden ? FALSE : TRUE);
    }
    // The two flags come from the last putting away. Both start false, so a first showing brings
    // up both panes.
    if (!m_reportPaneHidden) group.ShowPane(kShowPaneShow, kWhichReportPane, nullptr);
    if (!m_currentPaneHidden) group.ShowPane(kShowPaneShow, kWhichCurrentPane, nullptr);
    return;
  }
  // Putting away: the report pane goes back to the bottom when it returns; each pane's state is kept.
  manager->SetStoredDockSide(TRUE, CTradePaneManager::kDockBottom);
  BOOL hidden = TRUE;
  group.ShowPane(kShowPaneHide, kWhichReportPane, &hidden);
  m_reportPaneHidden = hidden != FALSE;
  group.ShowPane(kShowPaneHide, kWhichCurrentPane, &hidden);
  m_currentPaneHidden = hidden != FALSE;
  // Since show is FALSE here, the test amounts to restore being set: the report pane then comes
  // back if the manager remembers it as shown.
  if (restore != show && manager->GetSecondPaneRemembered()) group.ShowPane(kShowPaneShow, kWhichReportPane, nullptr);
}

void CKVStatusBar::UpdateTradePaneStates() {
  // An index is negative until AddTradePanes has inserted the pane, so this can run at any time.
  // Pane and button window are enabled separately and have to agree.
  const bool group = m_tradeGroup != nullptr && m_tradeGroup->GetManager() != nullptr;
  const int index = CommandToIndex(kPaneTradeButtons);
  if (index >= 0) SetPaneEnabled(index, group ? TRUE : FALSE);
  if (m_tradeGroup) m_tradeGroup->EnableWindow(group ? TRUE : FALSE);
  const int report = CommandToIndex(kPaneActReport);
  // Without a settings function the button is off. A style of 3 has the bit of value 2 and enables
  // it; 1 or 4 does not.
  const bool reports = m_sources.actReportStyle && (m_sources.actReportStyle() & kActReportStyleButton) != 0;
  if (report >= 0) SetPaneEnabled(report, reports ? TRUE : FALSE);
  if (m_actReport) m_actReport->EnableWindow(reports ? TRUE : FALSE);
}

void CKVStatusBar::ToggleTradePane(int flags) {
  // Only the current pane's toggle asks CanToggle first; the report pane's toggle below goes
  // straight to ShowPane.
  if (m_tradeGroup && m_tradeGroup->CanToggle()) m_tradeGroup->ShowPane(flags, kWhichCurrentPane, nullptr);
}

void CKVStatusBar::ToggleSecondTradePane() {
  if (m_tradeGroup) m_tradeGroup->ShowPane(0, kWhichReportPane, nullptr);
}

void CKVStatusBar::RefreshTradeButtons() {
  if (m_tradeGroup) m_tradeGroup->RefreshChooserCaption();
}

void CKVStatusBar::DestroyTradeButtons() {
  // The casts give the list one element type. The windows are destroyed first, skipping those that
  // have none, and the objects are deleted after them.
  for (CWnd* button : {static_cast<CWnd*>(m_tradeBook.get()), static_cast<CWnd*>(m_actReport.get()),
                       static_cast<CWnd*>(m_tradeGroup.get())}) {
    if (button != nullptr && button->GetSafeHwnd() != nullptr) button->DestroyWindow();
  }
  m_tradeBook.reset();
  m_actReport.reset();
  m_tradeGroup.reset();
}
