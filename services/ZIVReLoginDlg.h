#pragma once
// Logging in with another account of the active trade service beside the first login: the account kind
// (securities or futures), the broker's branch of that kind, the account number and its password. The login
// goes through the trade-server bridge as a re-login of the same person; the trade bridge's command that logs
// in with another securities account opens it.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CMgrHV2;
class ITSConfig;
struct HVP_BRANCHINFO;

constexpr UINT IDD_ZIV_RELOGIN = 25161;
constexpr int IDC_RELOGIN_KIND = 1275;
constexpr int IDC_RELOGIN_BRANCH = 1276;
constexpr int IDC_RELOGIN_ACCOUNT = 1121;
constexpr int IDC_RELOGIN_PASSWORD = 1122;

constexpr UINT IDS_RELOGIN_TITLE = 59380;
constexpr UINT IDS_RELOGIN_KIND_LABEL = 37491;
constexpr UINT IDS_RELOGIN_BRANCH_LABEL = 37492;
constexpr UINT IDS_RELOGIN_ACCOUNT_LABEL = 37493;
constexpr UINT IDS_RELOGIN_PASSWORD_LABEL = 59382;
constexpr UINT IDS_RELOGIN_STOCK_KIND = 37497;
constexpr UINT IDS_RELOGIN_FUTURES_KIND = 37498;
constexpr UINT IDS_RELOGIN_NO_ACCOUNT = 59394;
constexpr UINT IDS_RELOGIN_NO_PASSWORD = 59388;
constexpr UINT IDS_RELOGIN_NO_BRANCH = 37092;
constexpr UINT IDS_RELOGIN_ALREADY_IN = 37050;
constexpr UINT IDS_RELOGIN_LOGIN = 59390;
constexpr UINT IDS_RELOGIN_CLOSE = 47051;

// The two account kinds of the kind box (item data) and the trade login methods they store.
constexpr int kReLoginKindStock = 2;
constexpr int kReLoginKindFutures = 4;
// An account number shorter than this gets leading zeros.
constexpr std::size_t kReLoginAccountLength = 7;

class ZIVReLoginDlg : public CDialog {
 public:
  explicit ZIVReLoginDlg(CMgrHV2& bridge, CWnd* parent);
  ~ZIVReLoginDlg() override;
  ZIVReLoginDlg(const ZIVReLoginDlg&) = delete;
  ZIVReLoginDlg& operator=(const ZIVReLoginDlg&) = delete;

  // The server, its configuration (the dialog keeps a reference of its own) and the trade service's id.
  void SetService(int serverIndex, ITSConfig* config, const std::string& tsid);

  // The account number padded as the login sends it ("12345" -> "0012345").
  static std::string PadAccount(const std::string& account);
  // The branch combo's market letter of an account kind: "S" for 2, "F" for 4, empty otherwise.
  static std::string MarketOfKind(int kind);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void FillBranches();
  int SelectedKind() const;
  // The selected branch's record; FALSE (and message 37092) when none can be read.
  BOOL ReadSelectedBranch(HVP_BRANCHINFO* out);
  // The current identity of the service already has this branch's account.
  bool AlreadyLoggedIn(const std::string& branchCode, const std::string& account) const;
  void Tell(UINT text);
  void Refuse(UINT text, int focus);

  CMgrHV2& bridge_;
  int serverIndex_ = 0;
  ITSConfig* config_ = nullptr;
  std::string tsid_;
  int requestStarted_ = 0;
};
