#pragma once
// The main frame's status bar: its left end is the strip of workspace tabs (choosing one sends the frame
// command 9450 + the workspace key), then the message pane (menu help, the idle text, timed messages and the
// reminder that comes back every few minutes), the login and market-data indicators and the server clock.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/TextMarquee2.h"
#include "frame/VeskaFlatTabCtrl.h"
#include "frame/TradeMsgConnection.h"
#include "platform/ui/ToolBar.h"

class CKVIconButton;
class CRIZavirPane;
class CTradePaneManager;

// What the bar asks of the program; an empty function gives the answer of a program without that service.
struct StatusBarSources {
  // Texts of the language resource module; empty: the resource module's LoadString.
  std::function<std::string(UINT id)> loadString;
  // Now, in seconds since 1970; empty: the system clock.
  std::function<long long()> now;
  // The login service's login information item (up to 127 bytes); empty when none.
  std::function<std::string(int item)> loginInfo;
  // Whether real-time data is pulled over HTTP.
  std::function<bool()> httpPull;
  // The application's order-return account type (0: none).
  std::function<int()> orderReturnAccountType;
  // Whether the program is a trade edition (the bar then shows the trade-message connections indicator).
  std::function<bool()> tradeEdition;
  // The message manager's trade-message connections; empty: none.
  std::function<std::vector<TradeMsgConnection>()> tradeMsgConnections;
  // The trade book (pane 5077) or active report (5092) button was clicked: the frame manager toggles that
  // window for the bar's frame.
  std::function<void(UINT pane)> tradeButtonClicked;
  // The user settings' ActReportStyle: bit 1 (value 2) enables the active report button.
  std::function<int()> actReportStyle;
  // The frame's trade report window while the frame keeps the report in a window of its own, else null: the
  // report button then shows and hides that window instead of the docked pane.
  std::function<CWnd*()> floatingReport;
  // Readies that window before the button shows (TRUE) or hides (FALSE) it: its place and size by the report's
  // layout, the size the user gave it kept for the next showing.
  std::function<void(BOOL showing)> placeFloatingReport;
};

class CKVStatusBar : public CStatusBar {
 public:
  CKVStatusBar();
  ~CKVStatusBar() override;

  void SetSources(StatusBarSources sources) { m_sources = std::move(sources); }
  // Creates the bar in the frame with its panes, `workspaceCount` page tabs (one below 2) and the trade tab, the
  // timed-message window and the clock timer; FALSE when a window cannot be created.
  BOOL Create(CWnd* parent, int workspaceCount, DWORD style, UINT id);

  // --- Workspace tabs ---
  // Kind of the tab of a key (0 when there is none); kind and key at an index (-1: the selected tab; 0 and -1
  // out of range).
  int GetTabKind(int key) const;
  int GetTabKindAt(int index) const;
  int GetTabKey(int index) const;
  int GetCurTabKey() const { return GetTabKey(-1); }
  int GetCurTabIndex() const { return m_tabs.GetCurSel(); }
  int GetTabCount() const { return m_tabs.GetItemCount(); }
  std::string GetTabCaption(int index) const { return m_tabs.GetItemText(index); }
  // The key of the first trade tab, -1 when none.
  int FindTradeTabKey() const;
  // Selects the tab of a key (telling nobody); nothing when it is selected already or there is none.
  void SelectTabByKey(int key);
  // A tab's caption, cut to 16 Big5 bytes; the pane is sized again. FALSE for a bad index.
  BOOL SetTabCaption(int index, const std::string& text);
  // The optional tabs: the order-return tab (key 2) and the service tabs (keys 4-6). TRUE when a tab came or
  // went.
  BOOL ShowOrderReturnTab(BOOL show);
  BOOL ShowServiceTab(int key, BOOL show);
  CVeskaFlatTabCtrl& GetTabCtrl() { return m_tabs; }

  // --- Indicators and clock ---
  // 1 enables the login indicator, 2 disables it, 3 leaves it.
  void SetLoginState(int state);
  // 4 connected, 5 disconnected, 6 connecting (the indicator blinks), anything else off; returns the tip.
  std::string SetDataState(int state);
  BOOL IsBlinking() const { return m_blinkTimer != 0 ? TRUE : FALSE; }
  int GetBlinkFrame() const { return m_blinkFrame; }
  // Recomputes the trade-message connections indicator: its tip, and the state 0 (none configured), 1 (all
  // connected) or 2 (some or none connected).
  void RefreshTradeConnState(std::string& text, int& state);
  // Shows the time (seconds since 1970, 0: now) in the clock pane.
  void SetClock(long long time);

  // --- Timed messages and the reminder ---
  void SetReminder(unsigned seconds);
  void SetReminderText(UINT id) { m_reminderTextId = id; }
  unsigned GetReminderPeriod() const { return m_reminderPeriod; }
  long long GetNextReminder() const { return m_nextReminder; }
  // Shows a text in the message pane for 10 seconds; FALSE when the bar is not visible.
  BOOL ShowTimedMessage(const std::string& text);
  void HideTimedMessage();
  BOOL IsTimedMessageShown() const { return m_marquee.IsActive(); }
  CTextMarquee2& GetTimedMessageWnd() { return m_marquee; }
  std::string GetMessageText() const;

  // The trade panes' manager, for the trade buttons (null: none).
  void SetTradePaneManager(CTradePaneManager* manager) { m_tradePanes = manager; }
  CTradePaneManager* GetTradePaneManager() const { return m_tradePanes; }

  // --- Trade buttons (KVStatusBarTradeButtons.cpp) ---
  // Adds the trade book button (pane 5077), the trade-pane group (5068) and the active report button (5092)
  // before the login indicator, once the frame's trade panes exist; FALSE when the group cannot be created
  // (a button that cannot be created only leaves its pane empty).
  BOOL AddTradePanes(CTradePaneManager* manager);
  // The frame's manager goes: the trade-pane buttons no longer reach it.
  void DetachTradePanes();
  CRIZavirPane* GetTradeButtons() const { return m_tradeGroup.get(); }
  CKVIconButton* GetTradeBookButton() const { return m_tradeBook.get(); }
  CKVIconButton* GetActReportButton() const { return m_actReport.get(); }
  // Shows or puts away the trade-pane buttons of a side (kTradeSide*) and the panes they toggle; restore keeps
  // the report pane's state across the change.
  void ShorEvoruPanes(BOOL show, int which, BOOL restore);
  BOOL IsTradePanesShown() const { return m_tradePanesShown ? TRUE : FALSE; }
  void ToggleTradePane(int flags);
  void ToggleSecondTradePane();
  // The chooser's caption after the panes changed.
  void RefreshTradeButtons();
  void DestroyTradeButtons();
  // The trade buttons' panes follow their rules: 5068 while the group has a trade-pane manager, 5092 while
  // bit 1 of ActReportStyle is set (the frame's idle update asks).
  void UpdateTradePaneStates();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  std::string Text(UINT id) const;
  // The trade-pane buttons for the manager, acting on the frame's floating report; null when not created.
  std::unique_ptr<CRIZavirPane> CreateTradeGroup(CTradePaneManager* manager);
  long long Now() const;
  void BuildTabs(int workspaceCount);
  // Pane 5061 follows the tabs; a selected tab that is not a page tab gives way to tab 0.
  void RecalcTabPane();
  void SelectPageTabIfNeeded();
  void StopBlinking();
  // A shown timed message goes, and the reminder waits the shorter delay.
  void HideTimedMessageForText();
  unsigned RetryDelay() const;
  void SetPaneTextById(UINT pane, const std::string& text);

  StatusBarSources m_sources;
  CVeskaFlatTabCtrl m_tabs;
  CTextMarquee2 m_marquee;
  int m_blinkFrame = 0;
  UINT_PTR m_blinkTimer = 0;
  UINT m_reminderTextId = 0;
  unsigned m_reminderPeriod;
  UINT_PTR m_clockTimer = 0;
  long long m_nextReminder = 0;
  CTradePaneManager* m_tradePanes = nullptr;
  std::unique_ptr<CKVIconButton> m_tradeBook;
  std::unique_ptr<CKVIconButton> m_actReport;
  std::unique_ptr<CRIZavirPane> m_tradeGroup;
  bool m_tradePanesShown = true;
  bool m_currentPaneHidden = false;
  bool m_reportPaneHidden = false;
  int m_width = -1;
  int m_height = -1;
};
