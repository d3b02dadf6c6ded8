#pragma once
// The open-page dialog: the user's page folder with its sub-folders; OK on a folder opens it, on a page file
// gives its path. The sub-folder last shown is remembered for the run while it lies under the page folder.

#include <string>

#include "pages/dialogs/PageFolderDlg.h"

class CPageOpenDlg : public CPageFolderDlg {
 public:
  // The option (1 from the system parameter sheet) changes nothing that shows.
  explicit CPageOpenDlg(CWnd* parent = nullptr, int option = 0);
  ~CPageOpenDlg() override;

  // Stored in the folder list before it shows (the insert-page command sets 1).
  void SetListField(int value) { m_listField = value; }
  int GetOption() const { return m_option; }
  // The chosen page file's full path after IDOK.
  const std::string& GetPath() const { return m_result; }

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  void OnToolButton(int id) override;
  void OnOK() override;

 private:
  int m_option;
  int m_listField = 0;
  std::string m_result;
};
