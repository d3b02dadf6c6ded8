#pragma once
// The first notice style's window: one small window of a notice's four texts, closing itself after a number
// of seconds when the user's settings say so.

#include <string>

#include "platform/ui/Dialog.h"

class CActReportPopup : public CDialog {
 public:
  explicit CActReportPopup(CWnd* owner);
  // Shows the texts (height: the taller form with tall); closes after closeMs (0: stays).
  void ShowNotice(const std::string texts[4], bool tall, UINT closeMs);
  const std::string& GetText(int i) const { return texts_[i]; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  void OnTimer(UINT_PTR id) override;

 private:
  std::string texts_[4];
};
