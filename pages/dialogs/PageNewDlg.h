#pragma once
// The new-page dialog: the built-in layouts as thumbnails; OK gives the chosen layout's name, which the
// frame builds a new page from. The choice is remembered for the next run.

#include <string>

#include "pages/dialogs/PageFolderDlg.h"

class CLayoutFolderListCtrl;

class CPageNewDlg : public CPageFolderDlg {
 public:
  explicit CPageNewDlg(CWnd* parent = nullptr);
  ~CPageNewDlg() override;

  // The chosen layout's name (the item's language text) after IDOK.
  const std::string& GetLayoutName() const { return m_result; }
  // Set once the dialog showed the built-in layouts (always): the frame then reads the layout from the store.
  BOOL IsBuiltinLayout() const { return m_builtin; }
  CLayoutFolderListCtrl* GetLayoutList() const;
  // The process-wide remembered choice (for the frame's tests and the next run).
  static const std::string& GetLastLayout();

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  void OnOK() override;

 private:
  std::string m_result;
  BOOL m_builtin = FALSE;
};
