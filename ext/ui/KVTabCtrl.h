#pragma once
// CKVTabCtrl: the UI library's tab strip that the program's slanted strips derive from. It owns the tabs, the
// selection, the visible range, three scroll buttons and a fourth (rotation) button at its right end, the tab
// font and the strip pictures, and it handles the mouse: a click on a tab selects it and tells the owner
// (WM_PANEFRAME_SELECT_TAB, wParam the new tab, lParam the one before), a click on a scroll button moves the
// visible range, the third button lists every tab in a pop-up menu, the fourth button calls OnRotationButton,
// a right click sends WM_TAB_CONTEXT_MENU with a POINT* in the owner's client coordinates. A subclass replaces
// the layout, the measuring, the hit test, the drawing and the printing through the virtual slots.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wnd.h"

class CBitmap;
class CDC;

class CKVTabCtrl : public CWnd {
 public:
  // The four buttons, left to right: the previous tab, the next tab, a menu of every tab, the rotation switch.
  enum Button { kButtonScrollLeft, kButtonScrollRight, kButtonMenu, kButtonRotation, kButtonCount };
  // Each tab-bitmap style holds this many strip variants; the strips of all styles form one table.
  static constexpr int kTagBitmapVariants = 6;
  static constexpr int kTagBitmapStyles = 1;
  // The resource picture holding the strips of style 1 side by side, each this wide, and its mask colour.
  static constexpr UINT kTagBitmapId = 30990;
  static constexpr int kTagBitmapWidth = 450;
  static constexpr COLORREF kTagBitmapMask = RGB(192, 192, 192);

  CKVTabCtrl();
  ~CKVTabCtrl() override;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The window that hears the strip; null: the parent.
  void SetOwner(CWnd* owner) { m_owner = owner; }
  CWnd* GetOwner() const;

  // Inserts a tab before index (clamped to the ends) and returns its index; the first tab becomes the selection
  // and a tab inserted at or before the selection keeps the same tab selected.
  int InsertTab(int index, const std::string& text);
  // Removes a tab; the selection stays on the same tab, or moves to the one before when it was removed.
  BOOL DeleteTab(int index);
  void RemoveAllTabs();
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  std::string GetItemText(int index) const;
  int GetItemWidth(int index) const;
  // The selected tab, -1 for none. SetCurSel returns the one before; -1 clears the selection, another index out
  // of range changes nothing and returns -1. Setting the selection from the program tells nobody.
  int GetCurSel() const { return m_nCurSel; }
  int SetCurSel(int index);

  int GetFirstVisible() const { return m_nFirstVisible; }
  int GetVisibleCount() const { return m_nVisibleCount; }
  BOOL IsOverflow() const { return m_bOverflow; }
  CRect GetButtonRect(int button) const;
  BOOL IsButtonShown(int button) const;

  // Lays the tabs out again (after texts, font or size changed).
  void RecalcLayout() { LayoutTabs(); }

  void SetBKColor(COLORREF color) { m_bkColor = color; }
  COLORREF GetBKColor() const { return m_bkColor; }
  // The strip pictures: style 1-based (0: none), variant 0 to 5.
  void SetTabBitmap(int style, int variant = 0);
  int GetTabBitmapStyle() const { return m_tabBitmapStyle; }
  int GetTabBitmapVariant() const { return m_tabBitmapVariant; }
  // The strip of the current style and variant, null when it does not exist.
  CBitmap* GetTagBitmap() const;
  // The rotation button's state (drawn pressed while on) and whether the button shows at all.
  void SetTabRotate(BOOL rotate);
  BOOL GetTabRotate() const { return m_bRotate; }
  void SetShowRotationBtn(BOOL show);
  BOOL GetShowRotationBtn() const { return m_bShowRotationBtn; }

  const CFont* GetTabFontObject() const { return m_tabFont.IsCreated() ? &m_tabFont : nullptr; }

  // The rectangle the tabs are drawn in: the client area left of the buttons.
  virtual void GetTabListRect(CRect* rect) const;
  // The text a button's tip shows.
  virtual std::string GetToolTipText(int button) const;
  // The text of a tab in the third button's menu.
  virtual std::string GetMenuText(int index) const;

  // Draws the shown scroll buttons into a DC at their places (the printing of a strip); FALSE without a DC.
  BOOL PrintingScrollControl(CDC* dc, BOOL printing) const;

 protected:
  struct TabItem {
    std::string text;
    int width = 0;
  };

  // Slots a subclass replaces.
  virtual void OnTabsChanged() {}
  virtual void LayoutTabs();
  // The text's width in the tab font (the index and the selected flag are not used).
  virtual int GetTabWidth(int index, BOOL selected, const std::string& text);
  virtual int GetButtonAreaWidth();
  virtual int HitTestTab(CPoint point, CRect* hit);
  virtual void DrawTabList(CDC* dc, const CRect& list);
  virtual void DrawTab(CDC* dc, int index, const CRect& rect);
  virtual void OnMenuButton();
  virtual void PrintCtrl(CDC* printerDC, int unused);
  // The fourth button was clicked: by default it turns the rotation over.
  virtual void OnRotationButton() { SetTabRotate(!m_bRotate); }
  // Asked before a click selects another tab; FALSE leaves the selection where it is.
  virtual BOOL OnSelecting(int /*index*/) { return TRUE; }

  void PlaceButton(int button, const CRect& rect, BOOL show);

  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

  std::vector<TabItem> m_items;
  int m_nCurSel = -1;
  int m_nFirstVisible = 0;
  int m_nVisibleCount = 0;
  BOOL m_bOverflow = FALSE;
  CFont m_tabFont;

 private:
  struct ButtonPlace {
    CRect rect;
    BOOL shown = FALSE;
  };
  void DrawButton(CDC* dc, int button) const;
  void SelectByClick(int index);
  void OnButton(int button);

  CWnd* m_owner = nullptr;
  std::array<ButtonPlace, kButtonCount> m_buttons{};
  COLORREF m_bkColor = RGB(255, 255, 255);
  int m_tabBitmapStyle = 1;
  int m_tabBitmapVariant = 0;
  BOOL m_bRotate = FALSE;
  BOOL m_bShowRotationBtn = FALSE;
};
