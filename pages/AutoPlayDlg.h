#pragma once
// The play-list dialog of a main frame: the user's play lists, buttons that make, change, delete and rename
// them (every change saved at once), and OK, which picks the selected list for the frame to play.

#include "platform/ui/Dialog.h"
#include "platform/ui/CoolBtn.h"
#include "platform/ui/ListCtrl.h"

class CPlayListSet;
class CSubAutoDlg;

class CAutoPlayDlg : public CDialog {
 public:
  CAutoPlayDlg(CPlayListSet& set, int frame, CWnd* parent = nullptr);

  CListCtrl& GetList() { return m_list; }
  CCoolBtn& GetViewButton() { return m_view; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 private:
  void Rebuild();
  void UpdateButtons();
  int Selected() const;
  // The page chooser alone in a sheet with the title: TRUE on OK.
  BOOL RunChooser(CSubAutoDlg& pages, UINT title);
  void NewList();
  void ChangeList();
  void DeleteList();
  // The end of an in-place rename: TRUE when the list takes the name.
  BOOL EndRename(int item, const char* text);
  void Save();
  // The view menu of button 1105; the choice lasts for this run of the dialog.
  void ChooseView();
  void ApplyView(UINT command);

  CPlayListSet& m_set;
  int m_frame;
  CListCtrl m_list;
  CCoolBtn m_view;
  UINT m_viewCommand = kPlayViewList;
};
