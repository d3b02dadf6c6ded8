#pragma once
// The drop-down list of a symbol box: a borderless window that floats below the box and paints its rows
// itself (through a draw handler, as an owner-drawn list box does), with a separator row "-" that cannot be
// chosen, a "more results" row, a selection moved by the keys, a click that reports the row, and a band at the
// bottom edge by which the user drags the list taller or shorter (never below its least height). A mouse press
// outside the list and its box closes it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

class CPopupList : public CWnd {
 public:
  // The frame around the rows and the resizing band below them, in pixels.
  static constexpr int kBorder = 1;
  static constexpr int kBottomBand = 6;

  CPopupList();
  ~CPopupList() override;

  // A tool window owned by the owner's top-level window, hidden until Popup.
  BOOL CreateList(CWnd* owner);
  // Rows; separatorText rows are drawn as a line and skipped by the keys; moreText is what the "more" row shows
  // when no draw handler is set.
  void SetItems(const std::vector<std::string>& items, const std::string& separatorText,
                const std::string& moreText, const std::string& moreItem);
  const std::vector<std::string>& GetItems() const;
  int GetCount() const;
  std::string GetText(int index) const;
  int GetCurSel() const;
  void SetCurSel(int index);
  // Moves the selection by delta rows (Up -1, Down +1, pages ±rows); a separator is stepped over in the same
  // direction. The selected row is scrolled into view.
  void MoveSelection(int delta);

  // Owner drawing: the handler paints row index into rect (the DC's background colour is the list's).
  using DrawItemHandler = std::function<void(CDC& dc, const CRect& rect, const std::string& text, bool selected)>;
  void SetDrawItemHandler(DrawItemHandler handler);
  void SetItemHeight(int height);
  int GetItemHeight() const;
  int GetTopIndex() const;
  void SetTopIndex(int index);
  // The rows that fit the current height.
  int GetVisibleRows() const;
  // Paints the whole list (frame, rows from the top index, the bottom band with its grip) into a DC whose
  // origin is the list's top-left corner; the window's own painting calls it.
  void DrawList(CDC& dc, int width, int height);

  // Shows the list below the box rectangle (screen coordinates) with the given width and height (raised to the
  // least height).
  void Popup(const CRect& boxRect, int width, int height);
  void Hide();
  BOOL IsPoppedUp() const;
  int GetListHeight() const;
  void SetMinHeight(int height);
  int GetMinHeight() const;
  // Called with the new window height when the user finished dragging the bottom edge.
  void SetHeightChangedHandler(std::function<void(int height)> handler);
  BOOL IsResizing() const;

  // Called when a mouse press outside the list and its box closed the list.
  void SetDismissHandler(std::function<void()> handler);
  // Called with the row the user clicked (separators are not reported).
  void SetChooseHandler(std::function<void(int index)> handler);
  // A user's click on a row: the handler runs for a row that is not a separator; FALSE otherwise.
  BOOL ClickRow(int index);
  // The row at a point of the client area, -1 for none (the frame, the band, below the last row).
  int RowFromPoint(CPoint point) const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

 private:
  void EnsureVisible(int index);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
