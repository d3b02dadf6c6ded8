/*
 * Asks for the passwords of a few stored identities and lets the dialog end only when the answers
 * match or the failure limit is reached. OnInitDialog draws the indices into asked_ and shows one
 * row for each; OnOK walks the same indices in the same order, so row i belongs to asked_[i]. The
 * failure count lives in the registry, so closing the program does not reset it. The outcome is
 * left in result_, not in the dialog's return code.
 */
#include "services/MultiAccountVertify.h"

#include <cstdlib>
#include <ctime>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "services/AccountMgr.h"
#include "services/IdentityReport.h"
#include "services/MultiAccount.h"
#include "services/MultiAccountRows.h"
#include "services/PwdDlgUID.h"
#include "services/SecretWipe.h"

namespace {

constexpr int kVerifyWidth = 340;
constexpr int kVerifyHeight = 200;
constexpr int kVerifyRowTop = 16;
// Three rows start at 16, 52 and 88, and the last one ends at 112, above the buttons at 150.
constexpr int kVerifyRowStep = 36;

// The draws of the identities to ask: seeded once from the clock.
int DrawNumber() {
  // The initializer of a local static runs once, on the first call, so later draws continue one
  // sequence instead of restarting it within the same second.
  static const bool seeded = (std::srand(static_cast<unsigned>(std::time(nullptr))), true);
  (void)seeded;
  return std::rand();
}

// An unreadable key or value counts as no failure so far.
DWORD ReadFailures() {
  CRegConfig user;
  DWORD count = 0;
  if (!user.Open(REGCONFIG_ROOT_USER) || !user.GetDword(kMultiSettingsSection, kMultiVerifyErrorValue, &count)) return 0;
  return count;
}

void WriteFailures(DWORD count) {
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) || !user.SaveDword(kMultiSettingsSection, kMultiVerifyErrorValue, count))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - the verification failure count is not saved");
}

}  // namespace

CMultiAccountVertify::CMultiAccountVertify(CAccountMgr& accounts, CWnd* parent)
    : CDialog(IDD_MULTI_VERIFY, parent), accounts_(accounts) {}

void CMultiAccountVertify::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_MULTI_VERIFY_TITLE)).Size(kVerifyWidth, kVerifyHeight);
  for (int i = 0; i < kMultiVerifyPairs; ++i) {
    const int top = kVerifyRowTop + i * kVerifyRowStep;
    tpl.Static(IDC_MULTI_VERIFY_LABEL_FIRST + i, std::string(), CRect(12, top + 2, 130, top + 24));
    tpl.Edit(IDC_MULTI_VERIFY_EDIT_FIRST + i, CRect(136, top, 326, top + 24), ES_PASSWORD);
  }
  tpl.Button(IDOK, LoadString(IDS_IDENTITY_OK), CRect(146, 150, 232, 178), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_PWD_UID_CANCEL), CRect(240, 150, 326, 178));
}

BOOL CMultiAccountVertify::OnInitDialog() {
  CDialog::OnInitDialog();
  asked_ = CMultiAccountRows::VerifyIndices(accounts_.GetFileUIDCount(), DrawNumber);
  for (int i = 0; i < kMultiVerifyPairs; ++i) {
    const bool shown = i < static_cast<int>(asked_.size());
    // Rows beyond the number asked get no item and are hidden below: with two stored identities
    // one row shows and two are hidden.
    const CUIDItem* item = shown ? accounts_.GetFileUIDItem(asked_[static_cast<size_t>(i)]) : nullptr;
    SetDlgItemText(IDC_MULTI_VERIFY_LABEL_FIRST + i, item != nullptr ? item->GetUID() : std::string());
    for (int id : {IDC_MULTI_VERIFY_LABEL_FIRST + i, IDC_MULTI_VERIFY_EDIT_FIRST + i})
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
  result_ = 1;
  accepted_ = false;
  return TRUE;
}

// Closing the window is ignored until OnOK has accepted an outcome.
void CMultiAccountVertify::OnClose() {
  if (accepted_) CDialog::OnClose();
}

void CMultiAccountVertify::OnOK() {
  result_ = 1;
  std::string errors;
  for (int i = 0; i < static_cast<int>(asked_.size()) && i < kMultiVerifyPairs; ++i) {
    const CUIDItem* item = accounts_.GetFileUIDItem(asked_[static_cast<size_t>(i)]);
    std::string typed = GetDlgItemText(IDC_MULTI_VERIFY_EDIT_FIRST + i);
    // An identity that can no longer be found counts as a wrong answer, not as a skipped one.
    if (item == nullptr || typed != item->GetPassword())
      errors += (item != nullptr ? item->GetUID() : std::string()) + " " + LoadString(IDS_MULTI_VERIFY_WRONG) + "\n";
    WipeString(typed);
  }
  // One press counts as one failure, however many rows were wrong.
  if (!errors.empty()) {
    result_ = 0;
    DWORD count = ReadFailures();
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "Multi Account - OnOK(): CMultiAccountVertify Vertify fail count %d.",
              static_cast<int>(count));
    ++count;
    // With 2 stored, this failure makes 3: the count goes back to 0 and the dialog ends with
    // result_ 0. With 0 stored it becomes 1, is saved, and the dialog stays open.
    if (count >= static_cast<DWORD>(kMultiVerifyMaxFailures)) {
      errors += FormatResource(LoadString(IDS_MULTI_VERIFY_FINAL), {std::to_string(count)});
      WriteFailures(0);
      MessageBoxA(GetSafeHwnd(), errors, LoadString(IDS_MULTI_VERIFY_TITLE), MB_OK | MB_ICONEXCLAMATION);
    } else {
      errors += FormatResource(LoadString(IDS_MULTI_VERIFY_RETRY), {std::to_string(count)});
      WriteFailures(count);
      MessageBoxA(GetSafeHwnd(), errors, LoadString(IDS_MULTI_VERIFY_TITLE), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
  }
  // Success and the final failure both arrive here and both end with IDOK, so a caller has to read
  // GetResult() to tell them apart.
  accepted_ = true;
  asked_.clear();
  EndDialog(IDOK);
}
