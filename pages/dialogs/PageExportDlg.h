#pragma once
// The page-export dialog: the user picks page files and folders of the page folder (several with Ctrl) and then
// the page package (.kvo) to write them into; the main frame writes the package.

#include <string>
#include <vector>

#include "pages/dialogs/PageFolderDlg.h"

class CPageExportDlg : public CPageFolderDlg {
 public:
  // folder: the frame's remembered export folder (empty: the user's page folder).
  CPageExportDlg(CWnd* parent, const std::string& folder);
  ~CPageExportDlg() override;

  // After IDOK: the folder of the package chosen, its full path, and the chosen items' full paths in the order
  // of the selection (folders among them).
  const std::string& GetExportFolder() const { return m_folder; }
  const std::string& GetTargetPath() const { return m_target; }
  const std::vector<std::string>& GetChosenItems() const { return m_items; }

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  void OnOK() override;

 private:
  std::string m_folder;
  std::string m_target;
  std::vector<std::string> m_items;
};
