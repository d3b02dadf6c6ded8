#pragma once
// The add-to-favourites dialog: the favourites folder, a name box and an optional page number (500..999).
// OK on a folder opens it; otherwise the name passes the file-name rule with the link extension and, when a
// page number is checked, the number is assigned to the favourite and the page-number table saved at once.

#include <string>

#include "pages/dialogs/PageFolderDlg.h"

class CAddFavDlg : public CPageFolderDlg {
 public:
  CAddFavDlg(const std::string& initialName, CWnd* parent = nullptr);
  ~CAddFavDlg() override;

  const std::string& GetPath() const { return m_result; }

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  BOOL OnInitDialog() override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  void OnNameChanged() override { UpdateButtons(); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  std::string m_initialName;
  std::string m_result;
};
