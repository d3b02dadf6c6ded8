#pragma once
// The save-layout dialog: the user's layout files as thumbnails (delete and rename only), the checked place
// button of layouts and a name box; OK passes the file-name rule with the layout extension.

#include <string>

#include "pages/dialogs/PageFolderDlg.h"

class CLayoutFolderListCtrl;

class CLayoutSaveDlg : public CPageFolderDlg {
 public:
  explicit CLayoutSaveDlg(CWnd* parent = nullptr);
  ~CLayoutSaveDlg() override;

  const std::string& GetPath() const { return m_result; }
  CLayoutFolderListCtrl* GetLayoutList() const;

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  BOOL OnInitDialog() override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  void OnNameChanged() override { UpdateButtons(); }
  void OnOK() override;

 private:
  std::string m_result;
};
