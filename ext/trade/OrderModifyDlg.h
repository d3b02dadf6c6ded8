#pragma once
// COrderModifyDlg: what the trade library's order change dialogs share: a modal dialog over one booked order
// that shows the order and takes either a quantity to take off it (change type 1) or a new price (change type
// 0), and writes it into the order in place when the user confirms (COrder::changeCut, COrder::price). The
// quantity is typed in the units the reports show (trading units of whole-unit securities orders).

#include <string>

#include "platform/ui/Dialog.h"

class COrder;

// The controls of the change dialogs.
constexpr int IDC_ORDER_MODIFY_ORDER = 1101;    // the order's line
constexpr int IDC_ORDER_MODIFY_WORKING = 1102;  // what still works of it
constexpr int IDC_ORDER_MODIFY_LABEL = 1103;
constexpr int IDC_ORDER_MODIFY_VALUE = 1104;    // the quantity to take off, or the new price
// Change types: a new price, a quantity taken off.
constexpr int kOrderModifyPrice = 0;
constexpr int kOrderModifyQuantity = 1;
// The dialogs' texts in the language resource module.
constexpr UINT IDS_ORDER_MODIFY_QTY_CAPTION = 59591;
constexpr UINT IDS_ORDER_MODIFY_PRICE_CAPTION = 59592;
constexpr UINT IDS_ORDER_MODIFY_QTY_LABEL = 59593;
constexpr UINT IDS_ORDER_MODIFY_PRICE_LABEL = 59594;
constexpr UINT IDS_ORDER_MODIFY_WORKING = 59595;
constexpr UINT IDS_ORDER_MODIFY_BAD_QTY = 59596;
constexpr UINT IDS_ORDER_MODIFY_BAD_PRICE = 59597;
constexpr UINT IDS_ORDER_MODIFY_SAME_PRICE = 59598;
constexpr UINT IDS_ORDER_MODIFY_OK = 59599;
constexpr UINT IDS_ORDER_MODIFY_CANCEL = 59600;

class COrderModifyDlg : public CDialog {
 public:
  // order: changed in place on OK, and must outlive the dialog; owner: the window the dialog belongs to.
  COrderModifyDlg(COrder* order, CWnd* owner, int modifyType);

  void SetCreditType(int creditType) { m_creditType = creditType; }
  int GetCreditType() const { return m_creditType; }
  int GetModifyType() const { return m_modifyType; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Checks the typed value (a warning and the dialog stays when it does not fit the order) and writes it.
  void OnOK() override;

 private:
  // What still works of the order, in the units the dialog counts.
  int WorkingUnits() const;

  COrder* m_order;
  int m_modifyType;
  int m_creditType = 0;
};
