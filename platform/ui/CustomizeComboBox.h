#pragma once
// CKVCustomizeComboBox: a drop-down list whose face and items we draw ourselves in the colours the owner gives
// (background, text, border) and whose items may each carry their own text colour. The closed face shows the
// selected item in its colour inside a one-pixel border with a drop arrow at the right; the list draws each
// item on the background (the selected one on the text colour, in the background colour). The same drawing
// serves pictures and printing through DrawFace and DrawItem.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;

class CKVCustomizeComboBox : public CComboBox {
 public:
  CKVCustomizeComboBox();
  ~CKVCustomizeComboBox() override;

  // A drop-down list of that id, a child of parent at rect.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);

  void SetColors(COLORREF background, COLORREF text, COLORREF border);
  COLORREF GetBkColor() const { return m_background; }
  COLORREF GetTextColor() const { return m_text; }
  COLORREF GetBorderColor() const { return m_border; }
  // An item's own text colour; CB_ERR for an index outside the items.
  int SetItemColor(int index, COLORREF color);
  // The item's own colour, else the text colour; CLR_INVALID for an index outside the items.
  COLORREF GetItemColor(int index) const;
  // 0 left, 1 centred, 2 right.
  void SetItemAlignment(int alignment) { m_alignment = alignment; }
  int GetItemAlignment() const { return m_alignment; }
  // The font of the face and the items (not owned; null: the DC's font) and the items' height in the list.
  void SetItemFont(CFont* font, int itemHeight);
  int GetItemHeight() const { return m_itemHeight; }
  // The height the open list may take, as the combo's window height is under Windows: the list shows as many
  // items as fit in it (at least one), scrolling the rest.
  void SetDroppedHeight(int height);
  int GetDroppedHeight() const { return m_droppedHeight; }
  // The items the open list shows at most.
  int GetDroppedItemCount() const;
  // The open list is at least this wide, wider than the face when its items need it (CB_SETDROPPEDWIDTH); the
  // width set (0 while none was: the list is as wide as the face).
  void SetDroppedWidth(int width);
  int GetDroppedWidth() const;

  // The closed combo in rect: background, border, the selected item's text and the drop arrow.
  void DrawFace(CDC& dc, const CRect& rect) const;
  // Prints the box's face into the DC at (0, 0): whole for a visible height of 0, else only its top that many
  // pixels high (a box cut by the bottom of what is printed). FALSE without a DC or a size.
  BOOL Printing(CDC* dc, int visibleHeight) const;
  // One item of the list in rect.
  void DrawItem(CDC& dc, int index, const CRect& rect, BOOL selected) const;

 protected:
  void BuildControl(const DlgItemTemplate& item) override;

 private:
  void DrawItemText(CDC& dc, const std::string& text, COLORREF color, CRect rect) const;
  int m_droppedHeight = 0;
  COLORREF m_background = RGB(255, 255, 255);
  COLORREF m_text = RGB(0, 0, 0);
  COLORREF m_border = RGB(128, 128, 128);
  int m_alignment = 0;
  int m_itemHeight = 0;
  CFont* m_font = nullptr;
};
