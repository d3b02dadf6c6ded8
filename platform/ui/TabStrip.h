#pragma once
// CMultiDocTabCtrl: the program's tab strip, in two shapes. The page tabs run down a vertical strip 25 pixels
// wide on the left of a page window, each page name written one character under the other; the tabs of a pane
// frame run along a horizontal strip 16 pixels high above its panes, with a caption at the right-hand end (the
// symbol a linked frame shows). The strip draws itself in five colours the owner gives and tells its owner
// (the parent unless SetOwner named another window) what the user did:
//   a click on another tab        selects it, then WM_PAGE_TAB_CHANGED (vertical) or WM_PANEFRAME_SELECT_TAB
//                                 (horizontal) with wParam the new tab and lParam the one before;
//   a double click on a tab       (horizontal only) WM_PANEFRAME_TAB_CMD with wParam the tab: close it;
//   a right click                 WM_TAB_CONTEXT_MENU with wParam a POINT* in the owner's client coordinates.
// Setting the selection from the program (SetCurSel) tells nobody. A subclass may refuse a click's selection
// (OnSelecting): the tab then stays unselected and the owner hears nothing.
// When the tabs of a horizontal strip are wider than the strip, it scrolls: three square buttons at its right
// end move the tabs one to the left, one to the right, and list every tab in a menu to pick one from; the
// selected tab is kept in view whenever the selection or the strip's width changes.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MessageBase.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CFont;

constexpr UINT WM_PANEFRAME_SELECT_TAB = WM_USER + 604;
constexpr UINT WM_PAGE_TAB_CHANGED = WM_USER + 605;
constexpr UINT WM_PANEFRAME_TAB_CMD = WM_USER + 606;
constexpr UINT WM_TAB_CONTEXT_MENU = WM_USER + 608;

class CMultiDocTabCtrl : public CWnd {
 public:
  // The constructor's shape argument.
  static constexpr int kVertical = 0;
  static constexpr int kHorizontal = 1;
  // The strip's thickness: the width of a vertical strip, the height of a horizontal one.
  static constexpr int kVerticalWidth = 25;
  static constexpr int kHorizontalHeight = 16;
  // The five colours of SetColorStyle, in order. A text colour too close to the face it is written on to be
  // read (a contrast ratio below 3) is replaced by black or white, whichever stands out more.
  enum ColorIndex { kColorBorder, kColorFace, kColorText, kColorActiveFace, kColorActiveText, kColorCount };
  using Colors = std::array<COLORREF, kColorCount>;

  explicit CMultiDocTabCtrl(int shape);
  ~CMultiDocTabCtrl() override;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  bool IsVertical() const;

  // The window that hears the strip's messages; null: the parent.
  void SetOwner(CWnd* owner);
  CWnd* GetOwner() const;

  // Inserts a tab before index (clamped to the ends); returns its index. The first tab becomes the selection;
  // a tab inserted at or before the selection keeps the same tab selected.
  int InsertItem(int index, const std::string& text);
  // Removes a tab; the selection stays on the same tab, or moves to the one before when it was removed.
  BOOL DeleteItem(int index);
  void DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int index, const std::string& text);
  std::string GetItemText(int index) const;
  // The selected tab (-1 with no tabs). SetCurSel returns the one before, or -1 (and changes nothing) for an
  // index out of range.
  int GetCurSel() const;
  int SetCurSel(int index);

  // Measures the tabs again (after the texts or the font changed) and repaints.
  void RecalcLayout();
  // A tab's rectangle in client coordinates (empty for an unknown tab), where it lies in the row: in a strip
  // that scrolls it may lie outside the tabs' area. Whether any of it shows; the tab under a point, or -1.
  CRect GetItemRect(int index) const;
  BOOL IsItemShown(int index) const;
  int HitTest(CPoint point) const;

  // The font of the tab texts (not owned; null: the default font).
  void SetTabFont(CFont* font);
  void SetColorStyle(const Colors& colors);
  COLORREF GetColor(int index) const;
  // The colour scheme's style number: style 0 fills the strip beyond the tabs with the system button face, any
  // other style with the tab face colour, so a dark scheme's strip has no light band.
  void SetSysColorStyle(int style);
  int GetSysColorStyle() const;
  // The right-hand caption (empty: none).
  void SetDeleteStr(const std::string& text);
  std::string GetDeleteStr() const;
  // Where the caption is drawn (empty when there is none or no room beside the tabs).
  CRect GetDeleteStrRect() const;

  // The scroll buttons of a strip whose tabs do not fit, left to right.
  enum ScrollButton { kButtonScrollLeft, kButtonScrollRight, kButtonMenu, kButtonCount };
  // Whether the tabs are wider than the strip (then the buttons show); always FALSE for a vertical strip.
  BOOL IsOverflow() const;
  // A button's square in client coordinates; empty while the tabs fit.
  CRect GetButtonRect(int button) const;
  // The first tab shown at the strip's left edge.
  int GetFirstVisible() const;

  // A tab's face and label colours as it is drawn; by default the colour style's active or ordinary pair.
  // Subclasses colour single labels. The label is still made readable on its face (see SetColorStyle).
  struct LabelColors {
    COLORREF face;
    COLORREF text;
  };
  virtual LabelColors GetLabelColors(int index, bool active) const;

  // Draws the strip into a printer or picture DC: every coordinate multiplied by scale and moved by (dx, dy),
  // the text in the tab font made scale times larger. FALSE without a DC or for a scale below 1.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);

 protected:
  // Asked before a click selects another tab; FALSE leaves the selection where it is.
  virtual BOOL OnSelecting(int /*index*/) { return TRUE; }
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

 private:
  struct Impl;
  void Draw(CDC* dc, int scale, CPoint offset) const;
  void DrawButtons(CDC* dc, int scale, CPoint offset) const;
  // Places the buttons and keeps the first visible tab in range (and the selection in view when asked).
  void UpdateScroll(bool showSelection);
  void OnScrollButton(int button);
  void SelectByClick(int index);
  LRESULT Notify(UINT message, WPARAM wParam, LPARAM lParam);
  std::unique_ptr<Impl> m_d;
};
