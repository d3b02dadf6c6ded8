#pragma once
// Tests of the mode wizard: its buttons pressed as the user presses them, on the sheet (Back, Next, Finish,
// Cancel) and on its mode-choice page (the column of mode buttons).

#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/testing/Spin.h"

inline CWizardPage* WizardChoicePage(CWizardPropertySheet* sheet) {
  return sheet != nullptr ? dynamic_cast<CWizardPage*>(sheet->GetPage(0)) : nullptr;
}

// A click on a button of the sheet (ID_WIZNEXT, ID_WIZFINISH, ...) once the pages' posted button states are
// in; FALSE when it is missing or stays disabled.
inline BOOL PressWizardButton(CWizardPropertySheet* sheet, int id) {
  CWnd* button = sheet != nullptr ? sheet->GetDlgItem(id) : nullptr;
  if (button == nullptr) return FALSE;
  SpinFor(0);
  if (!button->IsWindowEnabled()) return FALSE;
  sheet->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
  return TRUE;
}

// A click on the mode button of a pane mode on the choice page; FALSE when the page or the button is missing.
inline BOOL ChooseWizardMode(CWizardPropertySheet* sheet, int mode) {
  CWizardPage* choice = WizardChoicePage(sheet);
  CKVIconButton* button = choice != nullptr ? choice->GetModeButton(mode - 1) : nullptr;
  return button != nullptr && button->GetSafeHwnd() != nullptr ? button->ClickAsUser() : FALSE;
}
