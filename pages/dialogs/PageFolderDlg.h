#pragma once
// The frame every folder-list dialog of the page system shares: the folder list with its tool buttons (up,
// delete, new folder, rename) and view menu, the name box with the file-name rule and the overwrite question,
// the display style kept in the registry, and the window size each dialog class remembers for the run.
// Each dialog says which of the frame's controls it shows and reacts to the list's notifications itself.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/CoolBtn.h"
#include "platform/ui/FolderListCtrl.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/KVSpinBox.h"

class CPageFolderDlg : public CResizeDialog {
 public:
  ~CPageFolderDlg() override;

  CKVFolderListCtrl* GetList() const { return m_list.get(); }
  CKVIconButton* GetToolButton(int id) const;
  CCoolBtn* GetViewButton() const { return m_view.get(); }
  CKVSpinBox* GetPageNoSpin() const { return m_spin.get(); }
  // Runs OK as Enter in the name box or the list does (a dialog that saves on Enter).
  void PressEnter();

  // The display style of the registry (0 icons, 1 details; missing: 0), and the list style it stands for.
  static int ReadDisplayStyle();
  static void WriteDisplayStyle(int style);
  static int ListStyleOf(int displayStyle);
  // The file-name rule: the name trimmed, the base check, no dot, none of / \ < > : " |, shorter than 260
  // characters (35071), and the overwrite question for an existing file (35072). The target path (the list's
  // folder, the name and "." ext) on success.
  BOOL CheckFileName(const std::string& extension, std::string* target);

 protected:
  // What a dialog shows of the frame.
  struct FrameSpec {
    UINT captionId = 0;           // the dialog's caption text
    int folderCaptionId = 0;      // 5951, 5952 or 5953 (0: none)
    UINT folderCaptionText = 0;   // its text
    int viewButtonId = 0;         // the view drop-down button (0: none)
    bool toolButtons = true;      // 1101..1104
    bool placeButton = false;     // 1105, checked, with a place icon
    int placeIcon = 0;
    bool band = false;            // the 3-D border around the place band
    bool nameBox = false;         // 1121 with its label
    bool pageNumber = false;      // 1198 and 1122
    bool systemPage = false;      // 1199
    int extraButtonId = 0;        // a push button beside OK (0: none)
    UINT extraButtonText = 0;
    bool keepViewChoice = true;   // the view menu's choice is written to the registry for the next dialog
  };

  CPageFolderDlg(UINT templateId, CWnd* parent, std::unique_ptr<CKVFolderListCtrl> list);

  virtual FrameSpec Spec() const = 0;
  // The class's remembered size of the client area (0 x 0 until a dialog of the class closed).
  virtual CSize& RememberedSize() const = 0;
  // Fills the list (step 2 of the frame) after the common initialisation.
  virtual void FillList() = 0;
  // A notification of the list (the codes of FolderListCtrl.h).
  virtual void OnListNotify(int code, int index) = 0;
  // The tool buttons' states and the dialog's OK.
  virtual void UpdateButtons();
  // What a dialog that only picks from the list does on its notifications: the buttons follow the list's
  // content, selection and folder, and an empty refreshed list disables OK.
  void FollowListState(int code);

  // Shows the folder in the list: SetOp, sort style 1, SetDispStyle, Show. A remembered folder is used only
  // when it lies inside the root (without case); otherwise the root is remembered and used.
  void ShowFolder(DWORD op, int dispStyle, const std::string& root, std::string& remembered,
                  const std::string& extension, BOOL subFolders, const std::string& selectName = std::string());
  // The shared rule of the tool buttons: up when the list can move up; delete and rename while an item is
  // selected; new folder always.
  void UpdateToolButtons();
  // The OK of a dialog that also opens folders: with a folder selected OK opens it and shows 43700; otherwise
  // it shows okText and, with requireName, is enabled only while the name box is not empty.
  void ShowOKFor(UINT okText, bool requireName);
  // OK's first step there: a selected folder is opened in the list (TRUE), and the dialog stays.
  BOOL OpenSelectedFolder();
  // A selected file's display name goes into the name box (to save over it).
  void CopySelectedName();
  void SetOKText(UINT textId);
  void EnableOK(BOOL enable);
  BOOL IsOKEnabled() const;
  // The selection: 0 when none, else 1 with its path, name and folder flag.
  int GetSelection(std::string& path, std::string& name, BOOL& folder) const;
  std::string GetNameText() const;
  void SetNameText(const std::string& text);
  int GetDefaultId() const { return m_defId; }

  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  // Tool buttons and the view menu; derived dialogs add their own commands.
  virtual void OnToolButton(int id);
  // The name box changed (typing).
  virtual void OnNameChanged() {}

  CImageList m_tools;
  CImageList m_places;

 private:
  void ChooseView();
  CRect BandRect() const;

  std::unique_ptr<CKVFolderListCtrl> m_list;
  std::unique_ptr<CKVIconButton> m_buttons[4];
  std::unique_ptr<CKVIconButton> m_place;
  std::unique_ptr<CCoolBtn> m_view;
  std::unique_ptr<CKVSpinBox> m_spin;
  int m_displayStyle = 0;
  int m_defId = IDOK;
};
