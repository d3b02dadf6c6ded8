/*
 * Lets the user edit a strategy's legs, target and stop loss in a dialog whose height follows the
 * number of legs. BuildTemplate makes two fields for each leg, OnInitDialog fills them, and OnOK
 * reads them back through ReadField, which relies on IsValidValue and ValueOf. The members change
 * only when every checked field has passed, so the getters return the old values until then.
 */
#include "trade/strategy/StrategyRecordEditDlg.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/trade/OrderUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr UINT kTextCaption = 37406;
constexpr UINT kTextTarget = 37408;
constexpr UINT kTextStopLoss = 37409;
constexpr UINT kTextOk = 63565;
constexpr UINT kTextCancel = 37541;
constexpr int kRowHeight = 28;
constexpr int kWidth = 380;

}  // namespace

CStrategyRecordEditDlg::CStrategyRecordEditDlg(std::vector<COrder> legs, double target, double stopLoss, CWnd* parent)
    : CDialog(kTemplateId, parent), m_legs(std::move(legs)), m_target(target), m_stopLoss(stopLoss) {}

// Skips leading white space, takes one optional sign and reads digits up to the first other
// character: " -12x" gives -12, and text without digits gives 0.
long long CStrategyRecordEditDlg::ValueOf(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  // The limit is tested before each digit is added, so the value never exceeds 100000000 * 10 + 9
  // and cannot overflow. "1000000000" still gets its tenth digit and is then above the limit.
  long long value = 0;
  // Past the most a field takes the value stops growing: it is refused anyway.
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value <= kMostValue; ++at)
    value = value * 10 + (text[at] - '0');
  return negative ? -value : value;
}

bool CStrategyRecordEditDlg::IsValidValue(const std::string& text) {
  // Empty text needs its own test, since ValueOf reads it as 0, which is within the limit.
  return !text.empty() && std::llabs(ValueOf(text)) <= kMostValue;
}

void CStrategyRecordEditDlg::BuildTemplate(CDialogTemplate& tpl) {
  const int legs = static_cast<int>(m_legs.size());
  // The three extra rows are the target, the stop loss and the buttons. Two legs give 28 * 5 + 16
  // = 156: the legs start at 10 and 38, the target at 66, the stop loss at 94, and the buttons at
  // 156 - 34 = 122.
  const int height = kRowHeight * (legs + 3) + 16;
  tpl.Caption(LoadString(kTextCaption)).Size(kWidth, height);
  for (int i = 0; i < legs; ++i) {
    const int top = 10 + kRowHeight * i;
    tpl.Static(-1, COrderUtil::FormatSymbolString(m_legs[static_cast<size_t>(i)].symbolId, std::string(), 0),
               CRect(10, top + 4, 160, top + 24));
    // The two ids of a leg are neighbours, 2000 and 2001 for leg 0, 2002 and 2003 for leg 1.
    // OnInitDialog and OnOK find the fields by the same index, so the order of m_legs must not
    // change while the dialog is open.
    tpl.Edit(PriceId(i), CRect(166, top, 266, top + 24));
    tpl.Edit(QuantityId(i), CRect(272, top, 370, top + 24));
  }
  const int top = 10 + kRowHeight * legs;
  tpl.Static(-1, LoadString(kTextTarget), CRect(10, top + 4, 160, top + 24));
  tpl.Edit(kTargetId, CRect(166, top, 266, top + 24));
  tpl.Static(-1, LoadString(kTextStopLoss), CRect(10, top + kRowHeight + 4, 160, top + kRowHeight + 24));
  tpl.Edit(kStopLossId, CRect(166, top + kRowHeight, 266, top + kRowHeight + 24));
  tpl.Button(IDOK, LoadString(kTextOk), CRect(200, height - 34, 280, height - 8));
  tpl.Button(IDCANCEL, LoadString(kTextCancel), CRect(290, height - 34, 370, height - 8));
}

BOOL CStrategyRecordEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < static_cast<int>(m_legs.size()); ++i) {
    const COrder& leg = m_legs[static_cast<size_t>(i)];
    SetDlgItemText(PriceId(i), StrFormat("%.2f", leg.price));
    // The order holds a side and a quantity, the field one signed number: a sold leg of 3 shows as
    // -3. OnOK takes the two apart again.
    SetDlgItemText(QuantityId(i), std::to_string(leg.side == 'S' ? -leg.quantity : leg.quantity));
  }
  // The cast cuts off any fraction, as ValueOf reads whole numbers only: 1500.75 shows as 1500,
  // and OK then stores 1500.
  SetDlgItemText(kTargetId, std::to_string(static_cast<long long>(m_target)));
  SetDlgItemText(kStopLossId, std::to_string(static_cast<long long>(m_stopLoss)));
  return TRUE;
}

BOOL CStrategyRecordEditDlg::ReadField(int id, long long* value) {
  const std::string text = GetDlgItemText(id);
  if (!IsValidValue(text)) {
    kvShowMessageStr(GetSafeHwnd(), StrFormat(LoadString(kStrOutOfRange).c_str(), "0", "100000000"), MB_OK);
    if (CWnd* field = GetDlgItem(id)) field->SetFocus();
    return FALSE;
  }
  *value = ValueOf(text);
  return TRUE;
}

void CStrategyRecordEditDlg::OnOK() {
  long long target = 0, stopLoss = 0;
  // ReadField has already shown the message and moved the focus when it fails, so returning
  // without the base OnOK is enough to keep the dialog open.
  if (!ReadField(kTargetId, &target) || !ReadField(kStopLossId, &stopLoss)) return;
  // The edits go into a copy, so a bad quantity in a later leg leaves the earlier legs in m_legs
  // untouched.
  std::vector<COrder> edited = m_legs;
  for (int i = 0; i < static_cast<int>(edited.size()); ++i) {
    long long quantity = 0;
    if (!ReadField(QuantityId(i), &quantity)) return;
    COrder& leg = edited[static_cast<size_t>(i)];
    leg.price = std::atof(GetDlgItemText(PriceId(i)).c_str());
    // Zero keeps the side; the sign of any other quantity gives it.
    if (quantity > 0) leg.side = 'B';
    if (quantity < 0) leg.side = 'S';
    // The side now carries the sign, so the quantity is stored without it. The range check in
    // ReadField keeps it well within an int.
    leg.quantity = static_cast<int>(std::llabs(quantity));
  }
  m_legs = std::move(edited);
  m_target = static_cast<double>(target);
  m_stopLoss = static_cast<double>(stopLoss);
  CDialog::OnOK();
}
