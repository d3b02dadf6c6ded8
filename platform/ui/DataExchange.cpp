/*
 * Moves whole numbers between a dialog's controls and the caller's variables, in the direction
 * m_bSaveAndValidate gives. Each transfer notes its control's id in the exchange, and
 * DDV_MinMaxInt, which gets no id, relies on that note, so it must directly follow the DDX_Text it
 * checks. The first failure sets a flag at which the later calls return at once, so one exchange
 * reports at most one bad number.
 */
#include "platform/ui/DataExchange.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/MessageBox.h"

namespace {

// The number a control shows: a spin box's number field or an edit's text; FALSE when it is not a whole number.
BOOL ReadNumber(CWnd* control, int& value) {
  if (auto* spin = dynamic_cast<CKVSpinBox*>(control)) {
    BOOL valid = FALSE;
    value = spin->GetPos(&valid);
    return valid;
  }
  auto* edit = dynamic_cast<CDlgControl*>(control);
  if (edit == nullptr) return FALSE;
  const std::string text = edit->GetText();
  // strtol would give 0 for an empty text with end already at the closing null, which the test
  // below would accept.
  if (text.empty()) return FALSE;
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  while (end != nullptr && *end == ' ') ++end;
  // Anything but blanks after the digits refuses the text: "12 " gives 12, while "12a" and "12.5"
  // are refused.
  if (end == nullptr || *end != '\0' || number < INT_MIN || number > INT_MAX) return FALSE;
  value = static_cast<int>(number);
  return TRUE;
}

// Fail comes after the message box, so that the focus goes to the control once the box has closed.
void ShowRangeMessage(CDataExchange* dx, int minValue, int maxValue) {
  CDialog* dialog = dx->m_pDlgWnd;
  MessageBoxA(dialog != nullptr ? dialog->GetSafeHwnd() : nullptr, RangeMessageText(minValue, maxValue),
              dialog != nullptr ? dialog->GetWindowText() : std::string(), MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

// The box's number when it lies in the range the exchange holds it to.
BOOL ReadSpinInRange(const CKVSpinBox& box, int minValue, int maxValue, int& value) {
  const BOOL own = box.GetUseInnerMinMax();
  // The caller's two ends may come in either order: 10 and 1 hold the number to 1..10 as 1 and 10
  // do. value is written only on success.
  const int lower = own ? box.GetLower() : std::min(minValue, maxValue);
  const int upper = own ? box.GetUpper() : std::max(minValue, maxValue);
  BOOL valid = FALSE;
  const int number = box.GetPos(&valid);
  if (!valid || number < lower || number > upper) return FALSE;
  value = number;
  return TRUE;
}

}  // namespace

std::string RangeMessageText(int minValue, int maxValue) {
  return "請輸入 " + std::to_string(minValue) + " 到 " + std::to_string(maxValue) + " 之間的整數。";
}

CWnd* CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  return m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(id) : nullptr;
}

void CDataExchange::Fail() {
  // Set before the dialog is looked at, so an exchange without a dialog still counts as failed.
  m_failed = TRUE;
  if (m_pDlgWnd == nullptr) return;
  CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl);
  // In a spin box the focus belongs to its inner edit, where the whole number is selected for
  // retyping.
  if (auto* spin = dynamic_cast<CKVSpinBox*>(control); spin != nullptr && spin->GetEdit() != nullptr) {
    spin->GetEdit()->SetFocus();
    spin->GetEdit()->SetSel(0, -1);
  } else if (control != nullptr) {
    m_pDlgWnd->GotoDlgCtrl(control);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  if (dx == nullptr || dx->Failed()) return;
  CWnd* control = dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    if (auto* spin = dynamic_cast<CKVSpinBox*>(control)) spin->SetPos(value);
    else if (auto* edit = dynamic_cast<CDlgControl*>(control)) edit->SetText(std::to_string(value));
    return;
  }
  // Read into a local, so a refused text leaves the caller's value unchanged. An id without a
  // control also ends in the range message, as ReadNumber refuses null.
  int number = 0;
  if (!ReadNumber(control, number)) {
    ShowRangeMessage(dx, INT_MIN, INT_MAX);
    return;
  }
  value = number;
}

// Both ends are allowed values. DDX_Text has stored the number by now, so a failure here does not
// take it back.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  if (dx == nullptr || dx->Failed() || !dx->m_bSaveAndValidate) return;
  if (value < minValue || value > maxValue) ShowRangeMessage(dx, minValue, maxValue);
}

void DDX_SpinBox(CDataExchange* dx, int id, CKVSpinBox& box, int minValue, int maxValue, int decimals, int& value) {
  if (dx == nullptr || dx->Failed()) return;
  dx->PrepareCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    box.SetDP(decimals);
    if (!box.GetUseInnerMinMax()) box.SetRange(minValue, maxValue);
    box.SetValue(value);
    return;
  }
  // The result is dropped: a refused number leaves value as it was and the exchange still running,
  // and DDV_MinMaxSpinBox reads the box again to report it.
  ReadSpinInRange(box, minValue, maxValue, value);
}

// The decimals are the box's already: the filling exchange gave them.
void DDV_MinMaxSpinBox(CDataExchange* dx, int id, CKVSpinBox& box, int minValue, int maxValue, int /*decimals*/, int& value) {
  if (dx == nullptr || dx->Failed() || !dx->m_bSaveAndValidate) return;
  dx->PrepareCtrl(id);
  if (ReadSpinInRange(box, minValue, maxValue, value)) return;
  // The box tells the range it holds to, in its own decimals, and takes the focus; the exchange stops here.
  box.CheckRange(minValue, maxValue);
  dx->Fail();
}
