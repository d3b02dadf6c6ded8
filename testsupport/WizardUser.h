#pragma once
// Tests of the mode wizard: its buttons pressed as the user presses them, on the sheet (Back, Next, Finish,
// Cancel) and on its mode-choice page (the column of mode buttons).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/KvMessage.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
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

// Runs the wizard modally on the steps of a pane mode, as the switch to the mode opens it: the choice page (kept by
// the caller, made afresh for each run so it takes the steps handed down) first, the mode's copy prepared before
// the steps read it, the first step shown. Message boxes are recorded and answered OK; the body acts inside the
// wizard and returns its answer.
inline INT_PTR RunModeWizardSteps(CWizardPropertySheet& sheet, std::unique_ptr<CWizardPage>& choice, int mode,
                                  const std::function<void(CModeData*)>& prepare, std::vector<std::string>& boxes,
                                  const std::function<int()>& body) {
  choice = std::make_unique<CWizardPage>();
  sheet.AddPage(choice.get());
  sheet.SetTarget(nullptr);
  if (prepare) prepare(sheet.GetModeData(mode));
  choice->AddModePages(mode - 1);
  sheet.SetActivePage(1);
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    return request.dialog == &sheet ? body() : IDCANCEL;
  });
  const INT_PTR result = kvDoModal(&sheet);
  SetModalResponder(nullptr);
  return result;
}
