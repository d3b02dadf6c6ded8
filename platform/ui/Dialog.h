#pragma once
// CDialog: a modal dialog with its controls by id, built from a template laid out in code. DoModal runs a
// nested event loop until EndDialog; the modal seam of MessageBox.h is consulted first, so a test can set the
// controls by id, press buttons and end the dialog (or let the dialog run until it ends itself).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wnd.h"

struct DialogLoop;

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Creates the dialog and its controls, runs OnInitDialog, shows it and runs until EndDialog; returns the
  // result given to EndDialog (IDOK, IDCANCEL ...), or -1 when the dialog could not be created. A modal
  // responder's answer ends the dialog with that answer unless the responder ended it already.
  virtual INT_PTR DoModal();
  // Ends the modal run with the result (the window goes when DoModal returns).
  void EndDialog(int result);
  BOOL IsModalRunning() const { return running_; }
  UINT GetTemplateId() const { return templateId_; }

  CWnd* GetDlgItem(int id) const;
  template <class T>
  T* GetDlgItemAs(int id) const {
    return dynamic_cast<T*>(GetDlgItem(id));
  }
  void SetDlgItemText(int id, const std::string& text);
  std::string GetDlgItemText(int id) const;
  UINT IsDlgButtonChecked(int id) const;
  void CheckDlgButton(int id, UINT check);
  // Moves the focus to the control (a dialog's focus, not the application's: kept also when the dialog is not
  // the active window).
  void GotoDlgCtrl(CWnd* control);
  CWnd* GetFocusedCtrl() const { return focused_; }

 protected:
  // Lays out the dialog: caption, size and controls.
  virtual void BuildTemplate(CDialogTemplate& tpl);
  // After the controls exist and before the dialog shows.
  virtual BOOL OnInitDialog();
  // IDOK and IDCANCEL (buttons, Enter, Esc, a posted command): the defaults end the dialog with that id.
  virtual void OnOK();
  virtual void OnCancel();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;

 private:
  UINT templateId_;
  CWnd* parentWnd_;
  bool running_ = false;
  int result_ = -1;
  CWnd* focused_ = nullptr;
  std::vector<std::unique_ptr<CDlgControl>> controls_;
  std::unique_ptr<DialogLoop> loop_;
};
