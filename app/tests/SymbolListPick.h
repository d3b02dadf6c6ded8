#pragma once
// The user's answer to the symbol-list dialog of an add-to-list command: the list of an id chosen and OK
// pressed; any other modal run is cancelled.

#include <cstddef>
#include <string>

#include "ext/symbols/SymbolAddDlg.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"

inline ModalResponder PickSymbolList(const std::string& listId) {
  return [listId](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CSymbolAddDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    for (std::size_t i = 0; i < dialog->GetChoices().size(); ++i)
      if (dialog->GetChoices()[i].id == listId) dialog->GetLists().SetCurSel(static_cast<int>(i));
    dialog->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  };
}
