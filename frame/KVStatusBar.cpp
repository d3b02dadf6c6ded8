/*
 * Runs the main status bar: workspace tabs, a message pane shared by plain texts and a scrolling
 * timed message, state indicators and a clock. Panes are addressed by command id and turned into
 * an index through CommandToIndex. Whatever changes the tabs has to end in RecalcTabPane, as the
 * tab pane's width follows from them. The timed message and the periodic reminder are tied
 * together by m_nextReminder, which the clock timer checks and which moves whenever a message is
 * shown, ends or gives way to another text. A chosen tab is passed to the parent as a WM_COMMAND.
 */
#include "frame/KVStatusBar.h"

#include <algorithm>
#include <chrono>

#include "ext/base/RcFile.h"
#include "frame/FrameServiceIds.h"
#include "frame/FrameStatusRules.h"
#include "frame/MainFrameIds.h"
#include "frame/RIZavirPane.h"
#include "platform/ui/IconButton.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {
// The clock pane is as wide as this text in the bar's font; the indicators as their texts.
constexpr const char* kStatusClockWidthText = " 88:88:88 ";
}  // namespace

CKVStatusBar::CKVStatusBar() : m_reminderPeriod(kReminderDefaultPeriod) {}

CKVStatusBar::~CKVStatusBar() = default;

// A string loader in m_sources takes the place of the program's resources; Now() treats the clock
// in the same way.
std::string CKVStatusBar::Text(UINT id) const { return m_sources.loadString ? m_sources.loadString(id) : LoadString(id); }

long long CKVStatusBar::Now() const {
  if (m_sources.now) return m_sources.now();
  // Whole seconds, the unit in which the reminder times are added and compared.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The steps build on each other: the panes must exist before the tab control can be placed in one,
// and the control before BuildTabs fills it. Any failure returns FALSE at once, before the clock
// timer is started.
BOOL CKVStatusBar::Create(CWnd* parent, int workspaceCount, DWORD style, UINT id) {
  if (!CreateStatusBar(parent, id, style | WS_CLIPCHILDREN)) return FALSE;
  // The indicators fit their texts, whatever the frame later shows in them: the message pane beside them keeps
  // the rest of the bar for a text as long as a chart point's description.
  std::vector<Pane> panes = {{kPaneTabs, kTabPaneEmptyWidth, std::string()},
                             {kPaneMessage, 0, std::string()},
                             {kPaneLogin, 0, Text(IDS_PANE_LOGIN), true},
                             {kPaneData, 0, Text(IDS_PANE_DATA), true}};
  // The trade connection indicator gets a pane only in the trade edition.
  if (m_sources.tradeEdition && m_sources.tradeEdition())
    panes.push_back({kPaneTradeConn, 0, Text(IDS_PANE_TRADE_CONN), true});
  panes.push_back({kPaneClock, GetTextFitWidth(kStatusClockWidthText), std::string()});
  if (!SetPanes(panes)) return FALSE;
  // The indicators stay off until the frame tells them a state.
  SetPaneEnabled(CommandToIndex(kPaneLogin), FALSE);
  SetPaneEnabled(CommandToIndex(kPaneData), FALSE);
  SetPaneEnabled(CommandToIndex(kPaneTradeConn), FALSE);
  // This size is provisional: BuildTabs sets the pane's real width through RecalcTabPane.
  if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kTabPaneEmptyWidth, 20), this, kPaneTabs)) return FALSE;
  if (!SetPaneControl(CommandToIndex(kPaneTabs), &m_tabs)) return FALSE;
  BuildTabs(workspaceCount);
  if (!m_marquee.Create(this)) return FALSE;
  m_clockTimer = SetTimer(kStatusClockTimer, kStatusClockMs);
  return TRUE;
}

void CKVStatusBar::BuildTabs(int workspaceCount) {
  m_tabs.RemoveAllTabs();
  const std::string caption = Text(IDS_TAB_PAGE_WORKSPACE);
  // A single workspace gets key 0 and the bare caption. Three get keys 0 to 2 with captions
  // numbered 1 to 3. The trade tab follows after the last one in both cases.
  if (workspaceCount < 2) {
    m_tabs.InsertTab(0, 0, kWorkspaceKindPage, caption);
  } else {
    for (int key = 0; key < workspaceCount; ++key)
      m_tabs.InsertTab(key, key, kWorkspaceKindPage, StrFormat(kTabCaptionFormat, caption.c_str(), key + 1));
  }
  m_tabs.InsertTab(m_tabs.GetItemCount(), kTradeWorkspaceKey, kWorkspaceKindTrade, Text(IDS_TAB_TRADE));
  m_tabs.SetCurSel(0);
  RecalcTabPane();
}

void CKVStatusBar::RecalcTabPane() {
  // The item rectangles read below come from this layout, so it must run first.
  m_tabs.RecalcLayout();
  const int count = m_tabs.GetItemCount();
  int width = kTabPaneEmptyWidth;
  if (count > 0) {
    const CRect first = m_tabs.GetItemRect(0);
    const CRect last = m_tabs.GetItemRect(count - 1);
    // The span from the first tab to the last plus an allowance for each tab: three tabs over 180
    // pixels give 180 + 3 * kTabPanePerTab. An empty strip keeps kTabPaneEmptyWidth.
    width = (last.right - first.left) + kTabPanePerTab * count;
    if (count == 1) width += kTabPaneOneTabExtra;
  }
  SetPaneWidth(CommandToIndex(kPaneTabs), width);
}

void CKVStatusBar::SelectPageTabIfNeeded() {
  // Index -1 reads the current tab. Any current tab that isn't a page tab, the trade tab included,
  // gives way to the first one.
  if (GetTabKindAt(-1) != kWorkspaceKindPage && m_tabs.GetItemCount() > 0) m_tabs.SetCurSel(0);
}

// Asks the tab control directly rather than GetTabKindAt, which would take the negative index of
// an unknown key for the current tab.
int CKVStatusBar::GetTabKind(int key) const { return m_tabs.GetKindAt(m_tabs.FindKey(key)); }

int CKVStatusBar::GetTabKindAt(int index) const { return m_tabs.GetKindAt(index < 0 ? m_tabs.GetCurSel() : index); }

int CKVStatusBar::GetTabKey(int index) const { return m_tabs.GetKeyAt(index < 0 ? m_tabs.GetCurSel() : index); }

int CKVStatusBar::FindTradeTabKey() const {
  for (const CVeskaFlatTabCtrl::Item_Property& item : m_tabs.GetProperties())
    if (item.kind == kWorkspaceKindTrade) return item.key;
  return -1;
}

void CKVStatusBar::SelectTabByKey(int key) {
  const int index = m_tabs.FindKey(key);
  if (index < 0 || index == m_tabs.GetCurSel()) return;
  m_tabs.SetCurSel(index);
}

BOOL CKVStatusBar::SetTabCaption(int index, const std::string& text) {
  if (index < 0 || index >= m_tabs.GetItemCount()) return FALSE;
  // The limit counts bytes in Big5, not characters. A new caption can change the tab's width,
  // hence the new layout.
  m_tabs.SetItemText(index, CutToCodePageBytes(text, CodePage::Big5, kTabCaptionMaxBytes));
  RecalcTabPane();
  return TRUE;
}

// TRUE means that the requested change was made. Asked to show the tab while the account type is
// 0, it removes an existing one instead and still returns FALSE.
BOOL CKVStatusBar::ShowOrderReturnTab(BOOL show) {
  const int type = m_sources.orderReturnAccountType ? m_sources.orderReturnAccountType() : 0;
  const int index = m_tabs.FindKey(kOrderReturnWorkspaceKey);
  if (show) {
    if (type == 0) {
      if (index >= 0 && m_tabs.GetKindAt(index) == kWorkspaceKindOrderReturn) {
        m_tabs.RemoveTab(index);
        SelectPageTabIfNeeded();
        RecalcTabPane();
      }
      return FALSE;
    }
    if (index >= 0 && m_tabs.GetKindAt(index) == kWorkspaceKindOrderReturn) return FALSE;
    // The key is held by a tab of another kind, which makes room for the new one.
    if (index >= 0) m_tabs.RemoveTab(index);
    m_tabs.InsertTab(kOrderReturnWorkspaceKey, kOrderReturnWorkspaceKey, kWorkspaceKindOrderReturn,
                     Text(IDS_TAB_ORDER_RETURN));
    SelectPageTabIfNeeded();
    RecalcTabPane();
    return TRUE;
  }
  if (type == 0 || index < 0) return FALSE;
  m_tabs.RemoveTab(index);
  // A strip left with one tab is emptied altogether, and RecalcTabPane then falls back to the
  // empty width.
  if (m_tabs.GetItemCount() == 1) m_tabs.RemoveAllTabs();
  SelectPageTabIfNeeded();
  RecalcTabPane();
  return TRUE;
}

BOOL CKVStatusBar::ShowServiceTab(int key, BOOL show) {
  // For service tabs the key is also the kind and picks the caption: kWorkspaceKindServiceFirst +
  // 1 loads IDS_TAB_SERVICE_FIRST + 1. The range check keeps that id within the service captions.
  if (key < kWorkspaceKindServiceFirst || key > kWorkspaceKindServiceLast) return FALSE;
  const int index = m_tabs.FindKey(key);
  if (show) {
    const int kind = m_tabs.GetKindAt(index);
    if (index >= 0 && kind >= kWorkspaceKindServiceFirst && kind <= kWorkspaceKindServiceLast) return FALSE;
    if (index >= 0) m_tabs.RemoveTab(index);
    m_tabs.InsertTab(m_tabs.GetItemCount(), key, key,
                     Text(IDS_TAB_SERVICE_FIRST + static_cast<UINT>(key - kWorkspaceKindServiceFirst)));
    SelectPageTabIfNeeded();
    RecalcTabPane();
    return TRUE;
  }
  if (index < 0) return FALSE;
  m_tabs.RemoveTab(index);
  if (m_tabs.GetItemCount() == 1) m_tabs.RemoveAllTabs();
  SelectPageTabIfNeeded();
  RecalcTabPane();
  return TRUE;
}

std::string CKVStatusBar::GetMessageText() const { return GetPaneText(CommandToIndex(kPaneMessage)); }

void CKVStatusBar::SetPaneTextById(UINT pane, const std::string& text) {
  const int index = CommandToIndex(pane);
  // An id without a pane is ignored.
  if (index >= 0) SetPaneText(index, text);
}

// A state other than on or off leaves the indicator and its tip as they are.
void CKVStatusBar::SetLoginState(int state) {
  const int index = CommandToIndex(kPaneLogin);
  if (state == kLoginIndicatorOn) {
    SetPaneEnabled(index, TRUE);
    SetPaneTip(index, Text(IDS_LOGIN_ON));
  } else if (state == kLoginIndicatorOff) {
    SetPaneEnabled(index, FALSE);
    SetPaneTip(index, Text(IDS_LOGIN_OFF));
  }
}

// Sets the indicator and returns the tip it was given, so the caller can use the same text. A
// state other than connected or connecting counts as disconnected.
std::string CKVStatusBar::SetDataState(int state) {
  const int index = CommandToIndex(kPaneData);
  std::string tip = Text(IDS_DATA_DISCONNECTED);
  if (state == kDataStateConnected) {
    StopBlinking();
    SetPaneEnabled(index, TRUE);
    const std::string server = m_sources.loginInfo ? m_sources.loginInfo(kLoginInfoDataServer) : std::string();
    if (!server.empty()) {
      std::string name = m_sources.loginInfo ? m_sources.loginInfo(kLoginInfoDataServerName) : std::string();
      // A server without a name is shown by its address; without an address the tip is just the
      // connected text.
      if (name.empty()) name = server;
      tip = StrFormat("[%s%s] %s", Text(IDS_DATA_TIP_SERVER).c_str(), name.c_str(), Text(IDS_DATA_CONNECTED).c_str());
    } else {
      tip = Text(IDS_DATA_CONNECTED);
    }
    if (m_sources.httpPull && m_sources.httpPull()) tip += kHttpPullSuffix;
  } else if (state == kDataStateConnecting) {
    // A second "connecting" keeps the animation where it is.
    if (m_blinkTimer == 0) {
      m_blinkFrame = 0;
      m_blinkTimer = SetTimer(kStatusBlinkTimer, kStatusBlinkMs);
    }
    SetPaneEnabled(index, TRUE);
    tip = Text(IDS_DATA_CONNECTING);
  } else {
    StopBlinking();
    SetPaneEnabled(index, FALSE);
  }
  SetPaneTip(index, tip);
  return tip;
}

void CKVStatusBar::StopBlinking() {
  if (m_blinkTimer != 0) KillTimer(kStatusBlinkTimer);
  // A zero timer is what lets SetDataState start the animation again.
  m_blinkTimer = 0;
  m_blinkFrame = 0;
}

// Gives state 0 without connections, 1 when all are up and 2 otherwise. With two of three up the
// state is 2 and the indicator is on; with none of three it is still 2, but the indicator is off.
void CKVStatusBar::RefreshTradeConnState(std::string& text, int& state) {
  const std::vector<TradeMsgConnection> connections =
      m_sources.tradeMsgConnections ? m_sources.tradeMsgConnections() : std::vector<TradeMsgConnection>();
  text = Text(IDS_TRADE_CONN_TITLE) + ":";
  std::vector<std::string> listed;
  size_t connected = 0;
  for (const TradeMsgConnection& connection : connections) {
    const std::string line = StrFormat("%s[%s:%d]", connection.name.c_str(), connection.host.c_str(), connection.port);
    const std::string entry =
        StrFormat("%s-%s ", line.c_str(), Text(connection.connected ? IDS_TRADE_STATE_UP : IDS_TRADE_STATE_PARTLY).c_str());
    // Duplicates are compared without their state, so a repeated name, host and port is listed
    // once, with the state of its first entry. Each repeat still counts in the totals.
    if (std::find(listed.begin(), listed.end(), line) == listed.end()) {
      listed.push_back(line);
      text += entry;
    }
    if (connection.connected) ++connected;
  }
  const int index = CommandToIndex(kPaneTradeConn);
  if (connections.empty()) {
    text += " " + Text(IDS_TRADE_CONN_NONE);
    state = 0;
    SetPaneEnabled(index, FALSE);
  } else if (connected == 0) {
    state = 2;
    SetPaneEnabled(index, FALSE);
  } else {
    state = connected == connections.size() ? 1 : 2;
    SetPaneEnabled(index, TRUE);
  }
  SetPaneTip(index, text);
}

void CKVStatusBar::SetClock(long long time) { SetPaneTextById(kPaneClock, ClockPaneText(time)); }

void CKVStatusBar::SetReminder(unsigned seconds) {
  m_reminderPeriod = seconds;
  // The first reminder comes a full period from now, not at once.
  m_nextReminder = Now() + seconds;
}

unsigned CKVStatusBar::RetryDelay() const {
  // A fraction of the period, but never less than the minimum, so that a short period doesn't
  // bring the message straight back.
  return std::max(kReminderMinRetry, m_reminderPeriod / kReminderRetryDivisor);
}

BOOL CKVStatusBar::ShowTimedMessage(const std::string& text) {
  // Nothing is shown or queued while the bar is hidden; the caller learns it from FALSE.
  if (GetSafeHwnd() == nullptr || !IsWindowVisible()) return FALSE;
  if (m_marquee.IsActive()) HideTimedMessage();
  CRect pane;
  GetItemRect(CommandToIndex(kPaneMessage), &pane);
  // The message runs between the edges the message pane has now. They are not followed later,
  // which is why OnSize takes the message down.
  m_marquee.Show(text, pane.left, pane.right);
  return TRUE;
}

void CKVStatusBar::HideTimedMessage() {
  m_marquee.Hide();
  SetPaneTextById(0, Text(IDS_IDLE_MESSAGE));
}

void CKVStatusBar::HideTimedMessageForText() {
  if (!m_marquee.IsActive()) return;
  HideTimedMessage();
  // The message was cut short by something else, so it returns after the retry delay instead of a
  // full period. If none was showing, the schedule stays untouched.
  m_nextReminder = Now() + RetryDelay();
}

void CKVStatusBar::OnTimer(UINT_PTR id) {
  if (id == kStatusBlinkTimer) {
    // The animation's frame shows in the indicator's place; the next tick shows the next one.
    m_blinkFrame = (m_blinkFrame + 1) % kStatusBlinkFrames;
    return;
  }
  if (id != kStatusClockTimer) return;
  const long long now = Now();
  if (now < m_nextReminder) return;
  if (m_marquee.IsActive()) {
    // A message is still running, so the reminder waits instead of restarting it.
    m_nextReminder = now + RetryDelay();
    return;
  }
  // Without a text the due time isn't moved, so every later tick tries again until there is one.
  if (m_reminderTextId == 0) return;
  const std::string text = Text(m_reminderTextId);
  if (text.empty()) return;
  ShowTimedMessage(text);
  // The period starts again even if ShowTimedMessage refused, so a hidden bar misses this turn.
  m_nextReminder = now + m_reminderPeriod;
}

LRESULT CKVStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_STATUSBAR_TIMEDMSG:
      if (wParam == kTimedMessageShown) {
        // The pane gets the message's text too, but only when it differs, so the same text isn't
        // set twice.
        if (GetMessageText() != m_marquee.GetText()) SetPaneTextById(0, m_marquee.GetText());
      } else {
        HideTimedMessage();
        // The message ended by itself, so the next one is a full period away, unlike after an
        // interruption.
        m_nextReminder = Now() + m_reminderPeriod;
      }
      return 0;
    case WM_SETTEXT: {
      const char* raw = reinterpret_cast<const char*>(lParam);
      // A null pointer counts as an empty text.
      const std::string text = raw != nullptr ? raw : "";
      if (m_marquee.IsActive()) {
        // The idle text or nothing would wipe the message: refused while it shows.
        if (text.empty() || text == Text(IDS_IDLE_MESSAGE)) return -1;
        // This must come before the new text is set: hiding writes the idle text into the pane and
        // would overwrite it.
        HideTimedMessageForText();
      }
      SetPaneTextById(0, text);
      return TRUE;
    }
    case WM_IDLEUPDATECMDUI:
      UpdateTradePaneStates();
      return CStatusBar::WindowProc(message, wParam, lParam);
    case WM_PANEFRAME_SELECT_TAB: {
      // A negative index stands for the current tab. The key is added to the first activation
      // command, so key 2 sends kCmdActivateWorkspaceFirst + 2; a negative key sends nothing.
      const int key = GetTabKey(static_cast<int>(wParam));
      if (key >= 0 && GetParent() != nullptr)
        GetParent()->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + static_cast<UINT>(key), 0);
      return 0;
    }
    default:
      return CStatusBar::WindowProc(message, wParam, lParam);
  }
}

void CKVStatusBar::OnSize(UINT type, int cx, int cy) {
  // A size message that repeats the same numbers must not take down a running message.
  const bool changed = cx != m_width || cy != m_height;
  m_width = cx;
  m_height = cy;
  if (changed) HideTimedMessageForText();
  CStatusBar::OnSize(type, cx, cy);
}

void CKVStatusBar::OnDestroy() {
  // Both timers and the timed message are dealt with while the window still exists, before the
  // base class handles the destruction.
  if (m_clockTimer != 0) KillTimer(kStatusClockTimer);
  m_clockTimer = 0;
  HideTimedMessageForText();
  StopBlinking();
  DestroyTradeButtons();
  CStatusBar::OnDestroy();
}
