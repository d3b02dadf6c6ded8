#pragma once
// CModeApplyMainFreq: asks to which frequencies a page's settings of the shown frequency are copied. One box
// per frequency in table order, all ticked; the shown frequency's box is ticked but cannot be changed, the tick
// frequencies cannot be chosen and frequency 1 is not offered. OK writes one flag per frequency (table order).

#include <vector>

#include "platform/ui/Dialog.h"

class CModeApplyMainFreq : public CDialog {
 public:
  // shownIndex: the shown frequency's position in the page's list (the list lacks frequency 1).
  CModeApplyMainFreq(CWnd* parent, int shownIndex, std::vector<char>* flags);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_shownIndex;
  std::vector<char>* m_flags;
};
