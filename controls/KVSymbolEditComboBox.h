#pragma once
// The box of the symbol edit tool bar (control 5030): the main frame's box with an exchange filter, the
// show-recent flag and the search exchanges, and, when execute-on-kill-focus is set, executed also when the
// edit loses the focus (but not a second time right after the list executed it).

#include "controls/NUXSymbolComboBox.h"

class CKVSymbolEditComboBox : public CNUXSymbolComboBox {
 public:
  CKVSymbolEditComboBox() : CNUXSymbolComboBox(CSymbolBoxSearch::Family::Edit) {}

  void SetExecuteOnKillFocus(BYTE execute) { m_executeOnKillFocus = execute; }
  BYTE GetExecuteOnKillFocus() const { return m_executeOnKillFocus; }

 protected:
  void OnEditFocus(BOOL gained) override;
  void OnBeforeListExecute() override { m_skipNextExecute = 1; }

 private:
  BYTE m_executeOnKillFocus = 1;
  BYTE m_skipNextExecute = 0;
};
