#pragma once
// The proof that the user knows the stored identities' passwords, asked when the stored identity list has lost
// its integrity block: up to three stored identities (never the first) with a password box each. Failures in a
// row are counted in the registry across runs; the third one ends the verification as failed.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CAccountMgr;

constexpr UINT IDD_MULTI_VERIFY = 9765;
constexpr int IDC_MULTI_VERIFY_LABEL_FIRST = 651;
constexpr int IDC_MULTI_VERIFY_EDIT_FIRST = 1121;
constexpr int kMultiVerifyPairs = 3;
constexpr UINT IDS_MULTI_VERIFY_TITLE = 47783;
constexpr UINT IDS_MULTI_VERIFY_WRONG = 60109;
constexpr UINT IDS_MULTI_VERIFY_RETRY = 47784;
constexpr UINT IDS_MULTI_VERIFY_FINAL = 47785;
// The verification fails for good at this many failures in a row.
constexpr int kMultiVerifyMaxFailures = 3;

class CMultiAccountVertify : public CDialog {
 public:
  CMultiAccountVertify(CAccountMgr& accounts, CWnd* parent);

  // 1 when every asked password matched.
  int GetResult() const { return result_; }
  // The stored identities asked, by their index in the list as loaded.
  const std::vector<int>& GetAsked() const { return asked_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnClose() override;

 private:
  CAccountMgr& accounts_;
  std::vector<int> asked_;
  int result_ = 1;
  bool accepted_ = false;
};
