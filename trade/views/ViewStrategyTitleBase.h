#pragma once
// CViewStrategyTitleBase: the base of the titled trade views. Over the footer base it adds a title area (title
// and account labels, shown with the view's indicator switch), a message label, the account combo box filled
// from the active trade service's accounts, the query button and date pickers the derived view binds, the
// enabling of dealing, and the query cycle: the derived view builds and starts its requests, the view waits a
// bounded time, matches each completion to its request, shows the broker's refusal or hands the result to the
// derived view, and ends the query; hiding or destroying the view stops it.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/ColorCtrl.h"
#include "controls/FontCtrl.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/DlgControls.h"
#include "trade/views/ViewStrategyBaseFooter.h"

class ITSObject;
class ITSResult;
class CViewStrategyTitleBase;

// The tag of one started request: which view started it and the request's id pair. The view that made it
// keeps it until the request's completion arrives or the request is dropped.
struct CStrategyRequestParam {
  CViewStrategyTitleBase* owner = nullptr;
  int first = 0;
  int second = 0;
};

class CViewStrategyTitleBase : public CViewStrategyBaseFooter {
 public:
  // Controls the derived views' forms hold.
  static constexpr UINT kAccountComboId = 670;
  static constexpr UINT kDateFromId = 1305;
  static constexpr UINT kDateToId = 1306;
  // The query's time-out: its timer and how long a query waits for its first completion.
  static constexpr UINT_PTR kQueryTimerId = 1;
  static constexpr UINT kQueryTimeoutMs = 60000;
  // Texts: dealing off, no account at all, no account chosen; the all-accounts item; the two labels of a
  // broker's refusal; a request without result; the time-out.
  static constexpr UINT kStrNotLoggedIn = 37449;
  static constexpr UINT kStrNoAccount = 37450;
  static constexpr UINT kStrChooseAccount = 37451;
  static constexpr UINT kStrAllAccounts = 47265;
  static constexpr UINT kStrErrorCode = 37438;
  static constexpr UINT kStrErrorMessage = 37439;
  static constexpr UINT kStrNoResult = 37490;
  static constexpr UINT kStrQueryTimeout = 60081;
  // Trade colours of the labels' texts.
  static constexpr int kTitleColor = 7;
  static constexpr int kAccountColor = 17;
  static constexpr int kMessageColor = 41;
  // Market kinds of EnableDeal that pick the last account: futures and options, Hong Kong (others: securities).
  static constexpr int kMarketFutOpt = 2;
  static constexpr int kMarketHK = 3;

  explicit CViewStrategyTitleBase(UINT templateId = kDefaultTemplateId);
  ~CViewStrategyTitleBase() override;

  // ---- slots added after the footer base's, in order ----
  virtual BOOL SelectAccountByTradeID(const std::string& accountId, BOOL showName);
  virtual BOOL SelectComboItem(int index, BOOL showName);
  virtual BOOL HasAllAccountsItem() { return FALSE; }
  virtual BOOL UseLastTradeID() { return TRUE; }
  // Called with FALSE when a query starts and TRUE when it ends.
  virtual void EnableQueryControls(BOOL) {}
  // Builds and starts the requests of a query (StartRequest, RegisterRequest); FALSE when none started.
  virtual BOOL MakeRequests() { return FALSE; }
  virtual int ParseResult(ITSResult*) { return 0; }
  // Cancels every outstanding request and empties the table.
  virtual void CancelRequests();
  virtual int OnResultParsed() { return 0; }
  virtual BOOL OnResultDone(ITSResult*) { return TRUE; }
  virtual BOOL OnNotifyRequery();
  virtual BOOL OnNotifyOrder(const HVP_NOTIFY* notify);
  virtual BOOL OnNotifyMatch(const HVP_NOTIFY* notify);
  virtual void LimitDateRange();
  virtual void OnResultError() {}
  virtual BOOL SkipLastTradeID() { return FALSE; }
  virtual BOOL AcceptAccount(const AccInfo&) { return TRUE; }

  // ---- overrides of the view library's slots ----
  // Market kind 0 disables dealing (requests dropped, query stopped, accounts and labels cleared, view reset);
  // any other kind fills the accounts of the service and may start the view's own query.
  void EnableDeal(const std::string& tsid, int marketKind) override;
  BOOL SetQueryData(const std::string& accountId, BOOL query) override;
  BOOL SetQueryData(const COrder* order) override;

  // The account of the combo box's selection; null without one or for the all-accounts item.
  const AccInfo* GetSelectedAccount() const;
  void ShowNoAccountMessage();
  void ShowTitleArea(BOOL show);
  // The trade library's last account of a market kind.
  static std::string GetLastTradeID(int marketKind);
  int GetListWidth(int index) const { return index == 0 || index == 1 ? m_listWidth[index] : 0; }
  BOOL IsAlreadyInitialised() const { return m_initialised != 0 && m_autoQuery == 0 ? TRUE : FALSE; }
  int GetTitleShift() const { return m_titleShift; }

  // ---- the query cycle ----
  void SetUserQuery(int value) { m_userQuery = value; }
  BOOL IsUserQuery() const { return m_userQuery == 1 ? TRUE : FALSE; }
  BOOL CheckRequest();
  void StopQuery();
  BOOL BuildAccountInfo(ITSObject* service, HVP_ACCOUNT_INFO* account) const;
  // Starts one request with this view's completion message; TRUE when the start returned 0 or more.
  BOOL StartRequest(ITSRequest* request);
  // Puts a started request into the table (the table takes a reference).
  void RegisterRequest(ITSRequest* request);
  void RemoveRequest(ITSRequest* request);
  int GetRequestCount() const { return static_cast<int>(m_requests.size()); }
  // How long a query waits; kQueryTimeoutMs unless changed (a test shortens it).
  void SetQueryTimeout(UINT ms) { m_queryTimeoutMs = ms; }

  // ---- trade notifications ----
  // Runs the hook the filter picks; always 0.
  int HandleTradeNotify(int type, const HVP_NOTIFY* notify, int mask);
  // 0 ignore, 1 query again, 2 an order of the selected account, 3 a match of it.
  int FilterTradeNotify(int type, const HVP_NOTIFY* notify, int mask);
  BOOL MatchAccount(const std::string& accountId, int kind) const;

 protected:
  // The creation step of every derived view's OnCreate: the footer base's, then the labels' colours.
  int OnCreateBase(LPCREATESTRUCT createStruct);
  int OnCreate(LPCREATESTRUCT createStruct) override { return OnCreateBase(createStruct); }
  void OnInitialUpdate() override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Sets a label's text and repaints it with the part of the view under it.
  void SetLabelText(CDlgControl& label, const std::string& text);

  // Members the derived view binds (creates) in its own creation.
  std::string m_titleText;
  CColorCtrl<CFontCtrlEx<CStatic, kFontBold, 20>> m_titleLabel;
  CColorCtrl<CFontCtrlEx<CStatic, kFontBold, 18>> m_accountLabel;
  CColorCtrl<CFontCtrlEx<CStatic, kFontBold, 12>> m_messageLabel;
  CComboBox m_accountCombo;
  CButton m_queryButton;
  CDateTimeCtrl m_dateFrom;
  CDateTimeCtrl m_dateTo;
  int m_listWidth[2] = {0, 0};
  int m_titleShift = 0;
  int m_userQuery = 0;

 private:
  using RequestKey = std::pair<int, int>;

  void OnRequestDone(LPARAM tag);
  void OnTradeResult(int first, int second);
  void OnQueryTimeout();
  void ReleaseRequests();
  void WriteRequestDiagnostics(ITSRequest* request);
  BOOL IsTopFrameEnabled() const;
  void FillAccounts(const std::string& tsid);

  std::map<RequestKey, ITSRequest*> m_requests;
  // The tags of started requests, by address: a completion is matched by its tag's address, so a tag is never
  // read after its request went, and every tag goes with the view at the latest.
  std::map<LPARAM, std::unique_ptr<CStrategyRequestParam>> m_tags;
  // The accounts the combo box's items point to (copies: the service's list is read afresh on each enabling).
  std::vector<std::unique_ptr<AccInfo>> m_accounts;
  UINT m_queryTimeoutMs = kQueryTimeoutMs;
};
