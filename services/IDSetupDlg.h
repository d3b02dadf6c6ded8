#pragma once
// The identity list of one trade service: every identity beside the main one with its logged-in state, adding
// an identity (logged in at once), logging a listed one in or out, removing one, moving one up or down, and the
// service's current identity. The order and the identities live in the service's own list, which the bridge
// keeps in the service's identity file; the dialog saves nothing itself.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "services/IDDataList.h"

class CListBox;
class CMgrHV2;
class CTradeSvcAccount;

constexpr UINT IDD_ID_SETUP_DLG = 218;
constexpr int IDC_ID_SETUP_UID = 1121;
constexpr int IDC_ID_SETUP_PASSWORD = 1122;
constexpr int IDC_ID_SETUP_ADD = 1101;
constexpr int IDC_ID_SETUP_CLOSE = 1102;
constexpr int IDC_ID_SETUP_UP = 1103;
constexpr int IDC_ID_SETUP_DOWN = 1104;
constexpr int IDC_ID_SETUP_REMOVE = 1105;
constexpr int IDC_ID_SETUP_LOGIN = 1106;
constexpr int IDC_ID_SETUP_LOGOUT = 1107;
constexpr int IDC_ID_SETUP_IDLE = 1108;
constexpr int IDC_ID_SETUP_CURRENT = 1151;
constexpr int IDC_ID_SETUP_LIST = 1225;

constexpr UINT IDS_ID_SETUP_TITLE = 59350;
constexpr UINT IDS_ID_SETUP_CURRENT_LABEL = 59351;
constexpr UINT IDS_ID_SETUP_UP = 59352;
constexpr UINT IDS_ID_SETUP_DOWN = 59353;
constexpr UINT IDS_ID_SETUP_REMOVE = 59354;
constexpr UINT IDS_ID_SETUP_LOGIN = 59355;
constexpr UINT IDS_ID_SETUP_LOGOUT = 59356;
constexpr UINT IDS_ID_SETUP_ADD = 59357;
constexpr UINT IDS_ID_SETUP_LIST_LABEL = 59358;
constexpr UINT IDS_ID_STATE_IN = 59362;
constexpr UINT IDS_ID_STATE_OUT = 59363;
constexpr UINT IDS_ID_LOGOUT_FAILED = 59346;
constexpr UINT IDS_ID_REMOVE_OUT = 59385;
constexpr UINT IDS_ID_REMOVE_IN = 59386;
constexpr UINT IDS_ID_LOGOUT_ASK = 59389;
constexpr UINT IDS_ID_LOGOUT_ASK_TAIL = 59391;

class CIDSetupDlg : public CDialog {
 public:
  CIDSetupDlg(CMgrHV2& bridge, CWnd* parent);
  ~CIDSetupDlg() override;

  void SetService(CTradeSvcAccount* service) { service_ = service; }
  const CIDDataList& GetList() const { return list_; }
  CListBox* GetListBox() const { return listBox_.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void RefreshList();
  void UpdateButtons();
  void OnAdd();
  void OnLoginID();
  void OnLogoutID();
  void OnDelete();
  void OnMove(int step);
  // Logs the identity out through the bridge; false (the reason shown) when refused.
  bool LogoutUID(const std::string& uid);
  void SwitchTo(const std::string& uid);
  void ShowCurrent();
  void RewriteLine(int n);
  int Selection() const;
  int Ask(UINT text);

  CMgrHV2& bridge_;
  CTradeSvcAccount* service_ = nullptr;
  CIDDataList list_;
  std::unique_ptr<CListBox> listBox_;
};
