#pragma once
// The organise-favourites dialog: the favourites folder with delete, rename and new folder, the view menu,
// and a button that runs the page-number dialog. OK on a folder opens it; on a file it only closes.

#include <functional>

#include "pages/dialogs/PageFolderDlg.h"

class CEditFavDlg : public CPageFolderDlg {
 public:
  explicit CEditFavDlg(CWnd* parent = nullptr);
  ~CEditFavDlg() override;

  // The page-number dialog the page-number button runs (modal, without a parent), handed down at start-up;
  // without one the button is disabled.
  static void SetPageNumbersDialog(std::function<void()> run);

 protected:
  FrameSpec Spec() const override;
  CSize& RememberedSize() const override;
  BOOL OnInitDialog() override;
  void FillList() override;
  void OnListNotify(int code, int index) override;
  void UpdateButtons() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
};
