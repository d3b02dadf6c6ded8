#pragma once
// CMultiOrderWarnDlg: the warning a multi-order grid shows before it sends orders for an account of type 2. The
// user may tick a box so that it does not show again while the program runs (the choice is never stored).

#include <vector>

#include "platform/ui/Dialog.h"

struct AccInfo;

class CMultiOrderWarnDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 26096;
  static constexpr int kTextId = 1151;
  static constexpr int kNotAgainId = 1198;

  explicit CMultiOrderWarnDlg(CWnd* parent);

  // Shows the warning when it applies: the selected account (null: none is selected) has type 2, or with none
  // selected any of the accounts has. The box's state, whichever button closed the dialog, decides whether it
  // shows again in this run. TRUE when the dialog was shown.
  static BOOL WarnBeforeSend(CWnd* parent, const std::vector<AccInfo>& accounts, const AccInfo* selected);
  // Whether the user asked not to see the warning again in this run; tests and a new run start it again.
  static BOOL IsSuppressed();
  static void ResetSuppression();

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // The box is read as the user ticks it, so every way the dialog closes keeps the choice.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  int m_notAgain = 0;
};
