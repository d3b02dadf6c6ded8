#include "ext/trade/OrderModifyDlg.h"

#include <cstdlib>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderModify.h"
#include "ext/trade/OrderModifyFutOpt.h"
#include "ext/trade/OrderModifyStock.h"
#include "ext/trade/TradeFormatUtil.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"

int COrderModifyStock::m_nModifyType = kOrderModifyQuantity;
int COrderModifyFutOpt::m_nModifyType = kOrderModifyQuantity;

namespace {

// Whether the text is a whole positive number, and its value.
bool ReadModifyCount(const std::string& text, int* value) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *value = std::atoi(text.c_str());
  return *value > 0;
}

// Whether the text is a positive price, and its value.
bool ReadModifyPrice(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && *value > 0;
}

}  // namespace

COrderModifyDlg::COrderModifyDlg(COrder* order, CWnd* owner, int modifyType)
    : CDialog(0, owner), m_order(order), m_modifyType(modifyType) {}

int COrderModifyDlg::WorkingUnits() const {
  const int unit = m_order->GetVolUnit();
  const int working = m_order->quantity - m_order->filled - m_order->cancelled;
  return unit > 0 ? working / unit : working;
}

void COrderModifyDlg::BuildTemplate(CDialogTemplate& tpl) {
  const bool quantity = m_modifyType == kOrderModifyQuantity;
  tpl.Caption(LoadString(quantity ? IDS_ORDER_MODIFY_QTY_CAPTION : IDS_ORDER_MODIFY_PRICE_CAPTION)).Size(300, 150);
  tpl.Static(IDC_ORDER_MODIFY_ORDER, std::string(), CRect(12, 10, 288, 30));
  tpl.Static(IDC_ORDER_MODIFY_WORKING, std::string(), CRect(12, 34, 288, 54));
  tpl.Static(IDC_ORDER_MODIFY_LABEL, LoadString(quantity ? IDS_ORDER_MODIFY_QTY_LABEL : IDS_ORDER_MODIFY_PRICE_LABEL),
             CRect(12, 64, 110, 86));
  tpl.Edit(IDC_ORDER_MODIFY_VALUE, CRect(116, 62, 288, 88));
  tpl.Button(IDOK, LoadString(IDS_ORDER_MODIFY_OK), CRect(120, 108, 200, 136), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(IDS_ORDER_MODIFY_CANCEL), CRect(208, 108, 288, 136));
}

BOOL COrderModifyDlg::OnInitDialog() {
  if (m_order == nullptr) return FALSE;
  const std::string side = CTradeFormatUtil::GetSideString(m_order->side);
  SetDlgItemText(IDC_ORDER_MODIFY_ORDER,
                 StrFormat("%s %s %s %s", m_order->orderNo.c_str(), m_order->FormatSymbolString().c_str(), side.c_str(),
                           StrFormat("%.*f", m_order->decimals < 0 ? 0 : m_order->decimals, m_order->price).c_str()));
  SetDlgItemText(IDC_ORDER_MODIFY_WORKING, LoadString(IDS_ORDER_MODIFY_WORKING) + " " + std::to_string(WorkingUnits()));
  if (m_modifyType == kOrderModifyPrice)
    SetDlgItemText(IDC_ORDER_MODIFY_VALUE, StrFormat("%.*f", m_order->decimals < 0 ? 0 : m_order->decimals, m_order->price));
  return TRUE;
}

void COrderModifyDlg::OnOK() {
  if (m_order == nullptr) return;
  const std::string text = GetDlgItemText(IDC_ORDER_MODIFY_VALUE);
  if (m_modifyType == kOrderModifyQuantity) {
    int units = 0;
    if (!ReadModifyCount(text, &units) || units > WorkingUnits()) {
      KVLogLine("Trade", KVLOG_FAILURE, "COrderModifyDlg: cut '%s' of order %s does not fit %d", text.c_str(),
                m_order->orderNo.c_str(), WorkingUnits());
      kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ORDER_MODIFY_BAD_QTY), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    m_order->changeCut = units * m_order->GetVolUnit();
  } else {
    double price = 0;
    if (!ReadModifyPrice(text, &price)) {
      KVLogLine("Trade", KVLOG_FAILURE, "COrderModifyDlg: price '%s' of order %s is no price", text.c_str(),
                m_order->orderNo.c_str());
      kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ORDER_MODIFY_BAD_PRICE), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    if (price == m_order->price) {
      kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ORDER_MODIFY_SAME_PRICE), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    m_order->price = price;
  }
  CDialog::OnOK();
}
