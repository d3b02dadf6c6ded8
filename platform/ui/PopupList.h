#pragma once
// The drop-down list of a symbol box: a borderless window that floats below the box, lists texts (with a
// separator row "-" that cannot be chosen and a "more results" row), keeps a selection moved by the keys, and
// tells its owner which row the user chose. Its height can be set and read back so the box keeps it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CPopupList : public CWnd {
 public:
  CPopupList();
  ~CPopupList() override;

  // A tool window owned by the owner's top-level window, hidden until Popup.
  BOOL CreateList(CWnd* owner);
  // Rows; separatorText rows are drawn as a line and skipped by the keys; moreText is what the "more" row shows.
  void SetItems(const std::vector<std::string>& items, const std::string& separatorText,
                const std::string& moreText, const std::string& moreItem);
  const std::vector<std::string>& GetItems() const;
  int GetCount() const;
  std::string GetText(int index) const;
  int GetCurSel() const;
  void SetCurSel(int index);
  // Moves the selection by delta rows (Up -1, Down +1, pages ±rows); a separator is stepped over in the same
  // direction.
  void MoveSelection(int delta);

  // Shows the list below the box rectangle (screen coordinates) with the given width and height.
  void Popup(const CRect& boxRect, int width, int height);
  void Hide();
  BOOL IsPoppedUp() const;
  int GetListHeight() const;

  // Called with the row the user clicked (separators are not reported).
  void SetChooseHandler(std::function<void(int index)> handler);
  // A user's click on a row: the handler runs for a row that is not a separator; FALSE otherwise.
  BOOL ClickRow(int index);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
