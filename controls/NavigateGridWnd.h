#pragma once
// CKVNavigateGridWnd: the host window of a navigation grid, the link grid's host with the column-major grid: it
// scrolls the grid by rows of every column, centres the texts on demand, shows one message instead of entries
// and tells whether given entries are those it holds.

#include <string>
#include <vector>

#include "controls/LinkGridWnd.h"
#include "controls/NavigateGridCtrl.h"

class CKVNavigateGridWnd : public CKVLinkGridWnd {
  DECLARE_DYNCREATE(CKVNavigateGridWnd, CKVLinkGridWnd)
  CKVNavigateGridWnd();

  void SetCentered(int centered);
  // The text (the language's no-entries text when empty) becomes the only entry, without a key, and the grid
  // shows it as a message until entries are loaded.
  void ShowMessage(const std::string& text);
  BOOL IsSameContent(const std::vector<std::string>* texts, const std::vector<std::string>* keys) const;
  int GetMessageFlag() const { return Navigate().GetMessageFlag(); }
  void SetMessageFlag(int flag) { Navigate().SetMessageFlag(flag); }
  void EnsureVisible(int index) override;

  CKVNavigateGridCtrl& Navigate() { return static_cast<CKVNavigateGridCtrl&>(GetGrid()); }
  const CKVNavigateGridCtrl& Navigate() const { return static_cast<const CKVNavigateGridCtrl&>(GetGrid()); }
};
