#pragma once
// What the three pages of the system parameter sheet share: the parameters they edit (the program's, in memory),
// the settings broadcast that tells the windows a parameter changed, their warnings by string id, and the
// checking of one radio button of a group.

#include <string>

#include "platform/ui/PropertySheet.h"

class CSysParam;

class CSysparamPage : public CPropertyPage {
 public:
  CSysparamPage(UINT templateId, CSysParam& param) : CPropertyPage(templateId), m_param(param) {}

  // KVSCall with the code: the windows hear it as WM_KVS_NOTIFY with wParam 3 and the code.
  static void Broadcast(int code);

 protected:
  // The page's warning of a string id (OK alone unless the type names other buttons); the button pressed.
  int Warn(UINT stringId, UINT buttons = 0);
  void CheckRadio(int first, int last, int id);
  void EnableItem(int id, BOOL enable);
  BOOL IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE; }

  CSysParam& m_param;
};
