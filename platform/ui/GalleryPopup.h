#pragma once
// CGalleryPopup: a drawn grid of buttons in a borderless pop-up, the gallery a command bar offers where a menu
// would be too long or a choice is one of a few values (a count, a size). Items flow left to right in rows of
// the gallery's width, each of its own size; a label item takes a row of its own and is no choice. A click on a
// button chooses its id and closes the pop-up; Esc or a click elsewhere closes it without a choice.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"

class CDC;

class CGalleryPopup : public CWnd {
 public:
  // A label's row height, and the inset of a button's face inside its item rectangle, in pixels.
  static constexpr int kLabelHeight = 20;
  static constexpr int kButtonInset = 2;

  struct Item {
    UINT id = 0;
    std::string text;  // the caption, also the tool tip
    CSize size;        // a label's width is the gallery's
    bool label = false;
  };
  using ChooseHandler = std::function<void(UINT id)>;

  CGalleryPopup();
  ~CGalleryPopup() override;

  // The pop-up's client size (the scroll bar's room at the right beside the items' width) and the items.
  void SetLayout(CSize size, int itemsWidth);
  void AddItem(const Item& item);
  const std::vector<Item>& GetItems() const { return m_items; }
  CSize GetSize() const { return m_size; }
  int GetItemsWidth() const { return m_itemsWidth; }

  // The rectangle of item i in the client area (empty for no such item), and the choosable item at a point
  // (an index, or -1 on a label or outside every button).
  CRect GetItemRect(int index) const;
  int ItemFromPoint(CPoint point) const;

  // Shows the pop-up with its top-left corner at a screen point; the handler hears the chosen id before the
  // pop-up hides.
  BOOL Popup(CPoint at, CWnd* parent, ChooseHandler handler);
  BOOL IsPoppedUp() const { return m_open ? TRUE : FALSE; }
  // Paints the whole gallery into a DC whose origin is the window's top-left corner.
  void DrawGallery(CDC& dc);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 private:
  void Choose(int index);

  std::vector<Item> m_items;
  std::vector<CRect> m_rects;
  CSize m_size;
  int m_itemsWidth = 0;
  int m_hot = -1;
  ChooseHandler m_handler;
  bool m_open = false;
};
