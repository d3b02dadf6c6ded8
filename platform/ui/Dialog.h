#pragma once
// CDialog: a dialog with its controls by id, built from a template laid out in code. DoModal runs a nested
// event loop until EndDialog; the modal seam of MessageBox.h is consulted first, so a test can set the controls
// by id, press buttons and end the dialog (or let the dialog run until it ends itself). Create makes the same
// dialog modeless: a window of its own, or a page inside another window when the template's style is WS_CHILD.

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
  // Creates the dialog modeless (the template id given replaces the constructor's): the controls, OnInitDialog,
  // and the window shown when the template's style has WS_VISIBLE. The window stays until DestroyWindow.
  using CWnd::Create;
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Ends the modal run with the result (the window goes when DoModal returns); a modeless dialog is hidden, and
  // shown again by the next ShowWindow, as Windows does with it.
  void EndDialog(int result);
  BOOL IsModalRunning() const { return running_; }
  // The result given to the last EndDialog (-1 before one).
  int GetEndResult() const { return result_; }
  // Destroys the window with its controls (a modeless dialog's end).
  BOOL DestroyWindow() override;
  UINT GetTemplateId() const { return templateId_; }

  // The template's control with the id, else the dialog's child window with that id (a control the dialog
  // created itself, a page); null when there is none.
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
  // Dialog units to pixels by the dialog's font (4 horizontal units to its average character width, 8 vertical
  // units to its height), as templates measured in dialog units are converted.
  void MapDialogRect(CRect* rect) const;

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
  // Builds the window and the template's controls; true when they exist.
  bool CreateDialogWindow(CWnd* parent, DWORD style, const CDialogTemplate& tpl);

  UINT templateId_;
  CWnd* parentWnd_;
  bool running_ = false;
  bool modeless_ = false;
  int result_ = -1;
  CWnd* focused_ = nullptr;
  std::vector<std::unique_ptr<CDlgControl>> controls_;
  std::unique_ptr<DialogLoop> loop_;
};
