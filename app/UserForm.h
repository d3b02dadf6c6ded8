#pragma once
// CUserForm: a page of the user-information window. Enter and Escape inside a page never close anything;
// the window asks the page shown to refresh itself when it is shown.

#include "platform/ui/ResizeDialog.h"

class CUserForm : public CResizeDialog {
 public:
  explicit CUserForm(UINT templateId, CWnd* parent = nullptr) : CResizeDialog(templateId, parent) {}
  virtual void Refresh() {}

 protected:
  void OnOK() override {}
  void OnCancel() override {}
};
