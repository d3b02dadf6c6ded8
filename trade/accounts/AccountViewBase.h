#pragma once
// CAccountViewBase: what every account report view has, whether it shows a table or the broker's own page: a
// child dialog with an account box and a query button, made without a parent by its host (the quick report
// pane, or the floating account report window), created in the host's window and refreshed when it is to show
// fresh data; the accounts of the active trade service it lists, the one selected, and the one query to the
// broker that is under way (a mixed query by the page's key).

#include <functional>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ResizeDialog.h"

class CKvtReportCtrl;

class CAccountViewBase : public CResizeDialog {
 public:
  CAccountViewBase(UINT templateId, CWnd* parent);
  ~CAccountViewBase() override;

  // Creates the view as a child of the parent; followColours: a table takes the host's colours.
  virtual BOOL Create(CWnd* parent, int followColours);
  // Connected: the accounts listed again and the selected one asked (as the view's rules say). Otherwise the
  // request cancelled and the view emptied.
  virtual void Refresh() = 0;

  const std::vector<AccInfo>& GetAccounts() const { return m_accounts; }
  // The account the queries are for: a copy of the box's selection (null: none).
  const AccInfo* GetSelectedAccount() const { return m_hasSelection ? &m_selected : nullptr; }
  // Whether a query was sent and its answer has not come yet.
  BOOL IsQueryRunning() const { return m_running ? TRUE : FALSE; }
  // The trade service whose accounts the view lists and asks: the active one.
  virtual std::string ServiceTsid() const { return ActiveTsid(); }

 protected:
  // Whether an account shows in the box.
  virtual bool AcceptsAccount(const AccInfo& account) const = 0;
  // The log line's class name of a view.
  virtual const char* LogName() const = 0;

  // The log of the account views, and a text field of the account record up to its end.
  static constexpr const char* kViewLog = "AccountView";
  static std::string FieldText(const char* field, std::size_t size);
  static std::string ActiveTsid();
  // Whether the view's trade service is logged in.
  bool Connected() const;

  // Lists the accepted accounts of the active trade service in the box (none selected); whether any.
  bool FillAccountBox();
  void EmptyAccountBox();
  // The box lists only this account, selected: the view's one account from now on.
  void ListOnlyAccount(const AccInfo& account);
  // The box's selection becomes the selected account; without one, keep says whether the account before stays.
  void TakeSelection(bool keep);
  void ClearSelection();
  // Asks the broker for the selected account's page of the key, the parameters filled by fill; false (logged)
  // when the query did not start. The answer comes as WM_TRADE_REQUEST_DONE.
  bool SendMixedQuery(const char* key, const std::function<bool(ITSParam&)>& fill);
  // Starts a request the view made for the selected account (its reference is taken over, released on
  // failure); false (logged, what names the query) when it did not start. It becomes the pending request.
  bool StartRequest(ITSObject* service, ITSRequest* request, const char* what);
  void CancelPending();
  // The answer of the query that ended (null: none); the caller releases it.
  ITSResult* TakeResult();
  // A refused answer (result code not 0): its line logged under the step that read it (for instance
  // "OnRequestDone()"), and, when the user asked, its code and message shown.
  void ReportRefusal(ITSResult& result, const char* step, bool userAsked);
  void EnableQueryButton(BOOL enable);
  // The query button without an account: why it cannot ask (not connected, no accounts, none selected).
  void ExplainNoAccount();
  // Whether the broadcast refresh (WM_TRADE_REQUERY) from a sender for a group asks this view of its group again:
  // always without a sender or group; otherwise only a shown view, for its group, from another window, while its
  // main frame shows one of its first workspaces (up to kBroadcastWorkspaceLast).
  static constexpr int kBroadcastWorkspaceLast = 2;
  bool HearsBroadcast(WPARAM sender, LPARAM group, LPARAM ownGroup) const;
  // Another trade view chose an account (WM_TRADE_VIEW_COMMAND kTradeViewCmdFollowAccount): while the trade
  // settings have the views follow one another, the box selects the account of that kind and id (any case)
  // unless it shows that id already, and the view goes on as OnAccountFollowed says. 0 for a missing account or
  // an empty id, else 1.
  LRESULT FollowAccount(const TradeAccountFollow* follow);
  // After the box followed another view: the view takes the account and asks for it when query is set.
  virtual void OnAccountFollowed(bool query);
  // The view's table (null: a view without one).
  virtual CKvtReportCtrl* TableReport() { return nullptr; }
  // The table takes the colours of the view's main frame (its background and text colours), when the host made
  // the view to follow them and the frame has a colour set; at creation and at each colour change.
  void ApplyReportColours();
  // The view's key and click routing to its host, for PreTranslateMessage.
  BOOL RouteToHost(MSG* msg);
  // What a view does on the user's query button, on a change of the account box, on its query's answer, on the
  // reload command and on the broadcast refresh.
  virtual void OnQueryButton() = 0;
  virtual void OnAccountChosen() = 0;
  virtual void OnAnswer() = 0;
  virtual void OnReload() = 0;
  virtual void OnBroadcastRefresh(WPARAM sender, LPARAM group) = 0;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Besides those: the trade login notice (a service logged in or out): the running query cancelled at a
  // logout, then Refresh.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  int m_followColours = 1;

 private:
  UINT m_templateId;
  std::vector<AccInfo> m_accounts;
  AccInfo m_selected{};
  bool m_hasSelection = false;
  // The last query sent: kept after its answer, until the next query or the view's end.
  ITSRequest* m_request = nullptr;
  bool m_running = false;
};
