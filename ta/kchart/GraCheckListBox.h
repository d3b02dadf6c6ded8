#pragma once
// The list of the chart-style editing dialog: a check list box whose rows can be renamed in place. The rename
// edit commits with Enter or Tab (or when it loses the focus); the dialog decides whether the name is taken.

#include <memory>
#include <string>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/DlgControls.h"

class CGraCheckListBox;

// Private messages between the editing dialog and its list: wParam points to the name text; lParam is the row
// for the dialog's two messages.
inline constexpr UINT WM_GRA_VALIDATE_NAME = WM_USER + 100;  // to the dialog: nonzero when the name is refused
inline constexpr UINT WM_GRA_EDIT_DONE = WM_USER + 108;      // to the list: the edit committed a name
inline constexpr UINT WM_GRA_APPLY_NAME = WM_USER + 109;     // to the dialog: the row takes the name

class CGraListBoxEdit : public CEdit {
 public:
  explicit CGraListBoxEdit(CGraCheckListBox* list) : m_list(list) {}
  // With commit: the trimmed text goes to the list (cut to the rename limit); without it nothing happens.
  void Finish(BOOL commit);
  // Empties and hides the edit without committing its text.
  void HideQuietly();

 protected:
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  CGraCheckListBox* m_list;
  bool m_finishing = false;
};

class CGraCheckListBox : public CCheckListBox {
 public:
  CGraCheckListBox();
  ~CGraCheckListBox() override;
  // The hidden rename edit (control 1225 inside the list).
  BOOL CreateEdit();
  // Opens the edit over the selected row with the row's text, all of it selected.
  void BeginEdit();
  void HideEdit();
  CGraListBoxEdit* GetEdit() { return m_edit.get(); }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnEditDone(const std::string& name);

  std::unique_ptr<CGraListBoxEdit> m_edit;
};
