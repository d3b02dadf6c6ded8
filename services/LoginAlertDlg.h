#pragma once
// The login notices the broker keeps for the securities accounts of the active trade service (payments due or
// receivable with their dates, the credit ratio, the bank balance), shown after a trade login when the trade
// settings ask for them and from the broker menu. The dialog asks the trade service for one account at a time
// ("eLoginInfo") and shows the answers of the whole pass in one text; its button runs the pass again.

#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class ITSRequest;

class LoginAlertDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25533;
  static constexpr int kNoticeBoxId = 711;
  static constexpr int kQueryButtonId = 741;
  // The timer of a query without an answer, and how long it waits.
  static constexpr UINT_PTR kTimeoutTimer = 1;
  static constexpr UINT kTimeoutMs = 60000;
  // It posts itself the trade library's WM_TRADE_RESULT when the running query's answer came.
  // The broker's query of an account's notices.
  static constexpr const char* kQueryName = "eLoginInfo";

  explicit LoginAlertDlg(CWnd* parent = nullptr);
  ~LoginAlertDlg() override;

  virtual void EnableQueryButton(BOOL enable);

  // The notices of one account's answer (the answer's Info document), CR LF after each line; empty when the
  // answer is not XML or has no Info.
  static std::string FormatNotices(const std::string& answer);

  // The accounts of the running pass, in query order (for the tests of the pass).
  const std::vector<const AccInfo*>& Accounts() const { return accounts_; }
  // The text of the notice box.
  std::string NoticeText() const { return GetDlgItemText(kNoticeBoxId); }
  // What the running query waits for at most; the tests shorten it.
  void SetTimeoutMs(UINT ms) { timeoutMs_ = ms; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  // One answered query: the account and the answer's text.
  struct AccXmlInfo {
    const AccInfo* account = nullptr;
    std::string result;
  };
  // Sends the query of accounts[next]; an account whose query cannot be sent is skipped with a log line. FALSE
  // when no account of the rest of the pass could be asked.
  bool StartNextQuery();
  bool SendQuery(const AccInfo& account);
  void OnTradeResult();
  void ShowNotices();
  // Cancels the running query (when asked) and lets it go.
  void ReleaseRequest(bool cancel);

  BOOL more_ = FALSE;
  ITSRequest* request_ = nullptr;
  std::vector<const AccInfo*> accounts_;
  AccXmlInfo current_;
  std::vector<AccXmlInfo> results_;
  int next_ = 0;
  UINT timeoutMs_ = kTimeoutMs;
};
