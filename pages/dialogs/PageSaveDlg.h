#pragma once
// The save-page dialog: the user's page folder, a name box and, where system pages may be edited, the
// system-page check box. OK on a folder opens it; otherwise the name passes the file-name rule and the
// target path becomes the result. The folder last saved into is remembered for the run.

#include <string>

#include "pages/dialogs/PageFolderDlg.h"

class CPageSaveDlg : public CPageFolderDlg {
 public:
  // proposed: the document's current path or title; offerSystemPage: kv.ini [App] EditSystemPage.
  CPageSaveDlg(CWnd* parent, const std::string& proposed, BOOL offerSystemPage);
  ~CPageSaveDlg() override;

  const std::string& GetPath() const { return m_result; }
  // The state of the system-page box when it was offered, else FALSE.
  BOOL IsSystemPage() const { return m_systemPage; }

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
  std::string m_proposed;
  BOOL m_offerSystemPage;
  std::string m_result;
  BOOL m_systemPage = FALSE;
};
