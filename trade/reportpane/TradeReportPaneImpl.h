#pragma once
// CTradeReportPaneImpl: the body of a trade report view (the docked trade report pane; the floating trade
// report dialog shares it). It keeps the account list of the active trade service by market group (stock,
// futures and options, overseas), the account the reports show and the accounts that had notifications while
// another was shown (announced by a blinking switch icon), the pair of reports of the group shown and the
// three layout styles; it answers the reports' host services, applies trade notifications and the other trade
// views' re-query broadcasts, and switches layouts. Its window forwards messages to it; everything runs on the
// user-interface thread.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/CtrlRowSet.h"
#include "controls/DropDownButton.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"
#include "trade/reportpane/TradeReportStyles.h"
#include "trade/reports/TradeReportHost.h"
#include "trade/reports/ViewDetailDlg.h"

class CComboBox;
class CDC;
class CDialogTemplate;
class CMainFrame;
class CTradePriceSetting;
class CTradeAuthMatchReportInterface;
class CTradeReportLayoutStyle;

class CTradeReportPaneImpl : public CTradeReportHost, public CTradeReportStyleOwner {
 public:
  // owner: the pane or dialog window; mainFrame: the dialog's main window (null for the pane, which finds its
  // main frame through its parents).
  CTradeReportPaneImpl(CResizeDialog* owner, CWnd* mainFrame);
  ~CTradeReportPaneImpl() override;

  // ---- the style owner ----
  CResizeDialog* GetStyleDialog() const override { return m_owner; }
  void GetBodyRect(CRect* rect) const override;
  CTradeReportModeData* GetModeData() const override;
  CKvtReportCtrl& GetOrderReportCtrl() override { return m_orderCtrl; }
  CKvtReportCtrl& GetMatchReportCtrl() override { return m_matchCtrl; }
  CCtrlRowSet& GetCtrlRows() override { return m_rows; }
  int GetSelectedGroup() const override { return m_selectedGroup; }
  void SetSelectedGroup(int group) override { m_selectedGroup = group; }
  int GetReportGroup() const override { return m_reportGroup; }
  void SetReportGroup(int group) override { m_reportGroup = group; }
  void ClearReport(CKvtReportCtrl& control) override { CTradeReportHost::ClearReport(&control); }
  void ClearReport(CKvtReportCtrl* control) override { CTradeReportHost::ClearReport(control); }
  void BuildGroupReports(int group) override;
  std::span<const VeskaFieldReport> GetOrderColumnTable(int group) const override;

  // The style of the mode data's layout (combined for any other value or without mode data); never null once
  // the body is made.
  virtual std::shared_ptr<CTradeReportLayoutStyle> GetLayoutStyle() const;
  // Which reports the layout shows, and so queries and refreshes: the order report always, the fills report in
  // a split layout. A body that shows one list at a time answers for its list.
  virtual bool ShowsOrderReport() const { return true; }
  virtual bool ShowsMatchReport() const { return IsSplit(); }
  CTradeAuthMatchReportInterface* GetOrderReport() const { return m_orderReport.get(); }
  CTradeAuthMatchReportInterface* GetMatchReport() const { return m_matchReport.get(); }

  // ---- accounts ----
  // Fills the account list from the trade service (active) or empties it (and the reports).
  void LoadAccounts(const std::string& tsid, bool active);
  const std::vector<AccInfo>& GetAccounts() const { return m_accounts; }
  const AccInfo& GetCurrentAccount() const { return m_current; }
  // Selects the first account of the id and kind in the box and makes it the current one; false when none.
  bool SelectAccount(const std::string& id, int kind);
  BOOL GetSelectedAccount(AccInfo* out) const override;
  bool IsSelectedAccount(const std::string& id, int kind) const;
  bool FindAccount(const std::string& id, int kind, AccInfo* out) const;
  bool IsKnownAccount(const std::string& id, int kind) const { return FindAccount(id, kind, nullptr); }
  bool IsSelectionChanged() const;
  bool SyncGroupToAccount();
  bool SelectGroupDefaultAccount();
  void OnAccountSelChange();
  // After a group button stored its group as the selected one.
  void OnGroupButton();
  // Another trade view chose an account (WM_TRADE_COMMAND -16).
  void FollowAccount(int kind, const std::string& id);
  void UpdateGroupButtons();
  void UpdateGroupButtonChecks();
  void UpdateSwitchIcon();
  // The pending accounts: marked by notifications for an account not shown; true when newly marked.
  bool MarkPendingAccount(const std::string& id, int kind);
  void SwitchToPendingAccount();
  void ClearPendingAccount(const AccInfo& account);
  void StopBlink();
  const std::map<std::string, int>& GetPendingAccounts() const { return m_pending; }
  // The blink frame the switch icon shows (6 or 7).
  int GetBlinkFrame() const { return m_blinkFrame; }
  void OnAccountChanged();
  void SetAutoQuery(bool autoQuery) { m_autoQuery = autoQuery; }

  // ---- queries and notifications ----
  // Loads the accounts of the service and queries.
  virtual void Reload(const std::string& tsid, bool active);
  void Query(bool force);
  void RequeryAll();
  void CancelRequests();
  // A notification record's target and refresh flags; another service than the active one gives (0, 0).
  struct NoticeClass {
    int target = kNoticeTargetNone;
    int flags = 0;
    bool operator==(const NoticeClass&) const = default;
  };
  NoticeClass ClassifyNotice(int type, const HVP_NOTIFY& record) const;
  void OnTradeNotify(int type, const HVP_NOTIFY* record);
  // The other views' broadcast (WM_TRADE_REQUERY): sender window and group plus 1.
  void OnRequery(WPARAM sender, LPARAM groupPlusOne);
  // WM_TRADE_REQUEST_DONE with the report's tag.
  void OnRequestDone(int tag);
  void OnTimer(UINT_PTR id);
  // The login service's notices (WM_KVS_NOTIFY): a trade service's logout empties the account list, its login
  // reloads it.
  void OnKvsNotify(int type, const BYTE* record);
  // The query button: queries the selected account, or says in a box why it cannot and puts the focus on the
  // account box.
  void OnQueryButton();
  // The newest row key each report has seen (its rows' order or fill stamps).
  std::int64_t GetLastOrderKey() const { return m_lastOrderKey; }
  std::int64_t GetLastMatchKey() const { return m_lastMatchKey; }
  // Whether a report has rows a notification changed and the next tick repopulates.
  bool IsOrderDirty() const { return m_orderDirty; }
  bool IsMatchDirty() const { return m_matchDirty; }

  // ---- new rows, their colours, tips and sorted rows ----
  // Marks the rows of the order report (matches false) or the fills report whose key (order stamp, fill stamp)
  // is above the report's last key, which becomes the newest of them: in virtual mode each is selected and
  // the last of them focused, otherwise its record gets the signal mark; the newest mark stays 3 seconds
  // (timers 9240 and 9241), the older ones go at once.
  void MarkNewRows(bool matches);
  // Clears the marks of the rows whose key is not above the threshold: the signal marks, in virtual mode the
  // selection.
  void UnmarkRows(CKvtReportCtrl& control, std::int64_t threshold, bool matches);
  // The colours of a report's cell (notification -61): a row with the signal mark is white on dark blue.
  void GetRowColors(const KvtReportMetricsNotify* notify);
  // A report's tip for the cell under a point: the order report's, and in a split layout the fills report's
  // when the order report has none; -1 for none.
  int GetCellTip(const CPoint& point, KvtReportTip* tip);
  // The model's row for a control row of the order report (matches false) or the fills report.
  int GetSortedRow(int row, bool matches);

  // ---- the pictures of the query bar ----
  // Makes the group buttons (1178 to 1180) and the switch icon (652) in place of the dialog's plain controls,
  // as picture buttons with the pictures of the program's resource folder; false when one is missing.
  bool CreatePictureButtons();
  CKVIconButton& GetGroupButton(int group) { return m_groupButtons[group]; }
  CKVIconButton& GetSwitchIcon() { return m_switchIcon; }
  const CImageList& GetGroupImages() const { return m_groupImages; }
  const CImageList& GetIconImages() const { return m_iconImages; }

  // ---- the selection menu and the check marks ----
  using SelectButton = CDropDownButton<void, CTradeReportPaneImpl>;
  // Makes the selection button (742) in place of the dialog's plain one; false when the dialog lacks it.
  bool CreateSelectButton();
  SelectButton& GetSelectButton() { return m_selectButton; }
  // The menu again: select buys, select sells, check all, uncheck all, each mapped to its member.
  void BuildSelectMenu();
  // The button's click: the menu under the button, the chosen item's member run.
  void ShowSelectMenu();
  // Ticks the cancellable orders of a side (buy or sell), the others cleared.
  void SelectBySide(bool buy, bool all);
  void SelectBuys() { SelectBySide(true, false); }
  void SelectSells() { SelectBySide(false, false); }
  // Ticks (clears) every cancellable order and remembers the state of the check column's heading.
  void CheckAllOrders() { SetAllChecked(true); }
  void UncheckAllOrders() { SetAllChecked(false); }
  void SetAllChecked(bool checked);
  bool IsAllChecked() const { return m_allChecked; }
  // A click on the order report's heading over a column: the check column toggles check all and uncheck all.
  void OnOrderHeaderClick(int itemIndex);
  // A click on a row's check box or buttons in the order report (notification 1376).
  void OnOrderItemClick(NMREPORTRECORDITEM* notify) { OnReportButton(notify, nullptr); }

  // ---- order actions (TradeReportActions.cpp) ----
  // The cancel button (740): the orders ticked in the check column, cancelled.
  void RunCheckedAction(int checkColumn);
  // A row's button: cancel, change or detail of its order; handled set when a plain record's command was run.
  void OnReportButton(NMREPORTRECORDITEM* notify, BOOL* handled);
  // The pipeline for one row's order: collect, validate, prepare (the change dialogs), send, finish.
  void RunRowAction(const NMREPORTRECORDITEM* notify, UINT command);
  // The same pipeline for an order already collected (null: the row had none), prepared in place.
  void RunCollectedAction(UINT command, std::vector<COrder>* orders);
  bool CollectCheckedRows(int checkColumn, std::vector<COrder>* orders);
  bool CollectClickedRow(const NMREPORTRECORDITEM* notify, std::vector<COrder>* orders);
  // An action that needs orders and has none tells the user (37462); false ends the action.
  bool ValidateAction(UINT command, const std::vector<COrder>& orders);
  // Two-leg cancels take their second leg's side; a change shows its market's change dialog; false (nothing
  // sent) when the user cancels it or a change is asked of other than one order.
  bool PrepareAction(UINT command, std::vector<COrder>* orders);
  // SendOrder of copies of the orders: its answer, result set when the broker took them.
  int SendAction(UINT command, const std::vector<COrder>& orders, BOOL* result);
  // After a taken action the main window shows the service's order query view.
  void AfterAction(const std::vector<COrder>& orders, BOOL result);
  // The trade library's action for a command on count orders.
  static int ActionToAuthOption(UINT command, std::size_t count);
  static bool IsOrderCommand(UINT command);
  // Whether the orders go without the library's confirmation: only when every order's market word of the
  // trade settings says so.
  static bool SendsWithoutConfirmation(const CTradePriceSetting* setting, const std::vector<COrder>& orders);

  // ---- layout ----
  // The layout button: combined and horizontal swap, vertical stays; then the view queries again.
  void ToggleLayout();
  // The main frame docked the view at a side (0 left, 1 right, 2 top, 3 bottom): a side docking is vertical,
  // top or bottom turns vertical into horizontal.
  void ApplyDockRule(int direction);
  void Relayout();
  // The client rectangle's layout through the current style.
  void LayoutClient();
  // Unregisters and stops the timers; the account list is emptied.
  void Shutdown();

  // ---- the window's messages (TradeReportPaneMessages.cpp), shared by the pane and the floating dialog ----
  // The controls of the view's template (the pane's close cross only with withClose).
  // quick: the quick report panel's bar, with its list switch (745) in place of the layout button.
  static void BuildWindowTemplate(CDialogTemplate& tpl, int width, int height, bool withClose, bool quick = false);
  // The start of the window: registered for the login and trade notices, the selection and picture buttons
  // made; then (StartLayout) the style's rows, the menu, the group checks and the 200 ms tick.
  void StartWindow();
  void StartLayout();
  // The window goes: unregistered, and Shutdown.
  void StopWindow();
  void OnWindowSize();
  void OnWindowPaint(CDC& dc);
  void OnWindowLButtonDown(UINT flags, CPoint point);
  void OnWindowLButtonUp();
  void OnWindowMouseMove(UINT flags, CPoint point);
  // The shared commands of the query bar (true when handled).
  bool OnWindowCommand(int id, int code);
  // The reports' notifications (true when handled): a virtual row's items set up (1383, order report), a
  // state link clicked (-54, order report), a heading sort (-56, either report), a row's check box or buttons
  // clicked (1376, order report), a heading clicked (NM_CLICK); a cell's colours (-61).
  bool OnWindowNotify(WPARAM wParam, LPARAM lParam);
  // The trade and login notices, the request answers, the other views' broadcast and the reports' questions.
  bool OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

 private:
  CComboBox* AccountBox() const;
  int SelectedIndex() const;
  void SetGroupReports(bool always);
  void SetButtonsEnabled(bool enabled);
  void RefreshReports(bool orders, bool matches, int target, const HVP_NOTIFY* record);
  // A refresh of notices' orders came (WM_TRADE_ORDER_REFRESHED's wParam): the reports that merged it are
  // dirty.
  void OnOrderRefreshed(WPARAM answer);
  void RepopulateDirty();
  // The switch icon shows a frame of the icon strip (6 lit, 7 dimmed).
  void ShowBlinkFrame(int frame);
  // A report refilled: repopulated, kept in view and its new rows marked.
  void ShowRefilled(bool matches);
  // A row's key (its order's order stamp or fill stamp); false for a row without an order.
  bool RowKey(CKvtReportCtrl& control, int row, bool matches, std::int64_t* key);
  // A trade service logged out: its requests cancelled, the blinking stopped and the account list emptied.
  void EmptyService(const std::string& tsid);
  bool IsSplit() const;
  // The dialog's main window, else the main frame among the pane's parents; null without one.
  CMainFrame* FindMainFrame() const;
  void OpenOrderDetail(const NMREPORTRECORDITEM* notify);
  void OpenCollectedDetail(int row, const std::vector<COrder>* orders);

 public:
  // The order detail view the detail button opened last; null before one.
  CViewDetailDlg* GetDetailView() const { return m_detailView.get(); }

 private:

  CResizeDialog* m_owner;
  CWnd* m_mainFrame;
  CTradeReportStyles m_styles;
  CKvtReportCtrl m_orderCtrl;
  CKvtReportCtrl m_matchCtrl;
  bool m_orderDirty = false;
  bool m_matchDirty = false;
  bool m_autoQuery = true;
  std::vector<AccInfo> m_accounts;
  AccInfo m_current{};
  std::map<std::string, int> m_pending;
  int m_blinkFrame = 6;
  std::int64_t m_lastOrderKey = 0;
  std::int64_t m_lastMatchKey = 0;
  int m_reportGroup = 0;
  int m_selectedGroup = 0;
  bool m_reportsMade = false;
  CCtrlRowSet m_rows;
  SelectButton m_selectButton;
  CImageList m_groupImages;
  CImageList m_iconImages;
  CKVIconButton m_groupButtons[3];
  CKVIconButton m_switchIcon;
  bool m_allChecked = false;

 protected:
  // The group buttons stay hidden whatever the accounts (the quick report panel's market follows its account).
  bool m_groupButtonsHidden = false;

 private:
  std::shared_ptr<CTradeAuthMatchReportInterface> m_orderReport;
  std::shared_ptr<CTradeAuthMatchReportInterface> m_matchReport;
  // The order detail view the detail button opened last (it replaces the one before).
  std::unique_ptr<CViewDetailDlg> m_detailView;
};
