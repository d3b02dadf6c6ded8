#pragma once
// The password prompt of one secondary login identity: shows the identity and asks for its password; OK ends the
// dialog only once a password was typed. The trade bridge's identity login runs it again after each failure.

#include <string>

#include "platform/ui/Dialog.h"

constexpr UINT IDD_PWD_UID = 233;
constexpr int IDC_PWD_UID_IDENTITY = 1151;
constexpr int IDC_PWD_UID_PASSWORD = 1121;
constexpr UINT IDS_PWD_UID_TITLE = 37088;
constexpr UINT IDS_PWD_UID_PROMPT = 37089;
constexpr UINT IDS_PWD_UID_OK = 37074;
constexpr UINT IDS_PWD_UID_CANCEL = 37073;

class CPwdDlgUID : public CDialog {
 public:
  CPwdDlgUID(CWnd* parent, const std::string& uid);
  ~CPwdDlgUID() override;

  const std::string& GetUID() const { return uid_; }
  // The typed password after IDOK.
  const std::string& GetPassword() const { return password_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  std::string uid_;
  std::string password_;
};
