#pragma once
// The print dialog answered as a user prints the active pane: the dialog's range on the pane, then OK.

#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"

// TRUE when the request was the print dialog (it is closed with OK); FALSE for any other dialog.
inline bool AnswerPrintDialogForActivePane(const ModalRequest& request) {
  auto* dialog = dynamic_cast<CKVPrintDialog*>(request.dialog);
  if (dialog == nullptr) return false;
  dialog->GetDlgItemAs<CButton>(kPrintDlgSelection)->Click();
  dialog->GetDlgItemAs<CButton>(IDOK)->Click();
  return true;
}
