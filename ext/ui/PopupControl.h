#pragma once
// The desktop pop-up of a notice (the service's notices, pushed messages, order and fill notices): a borderless,
// top-most, slightly see-through window near the work area's bottom-right corner, drawn from a list of items (a rectangle with its colours, a text, an icon or
// a link, each with its id). A click on an item tells the owner (WM_POPUPCONTROL_NOTIFY, code 1, the item), and
// so does the pop-up's closing (code 2, the pop-up), after which the owner frees it. Items are added before the pop-up shows and stay where they are while it is shown. The user may
// drag the pop-up by any place that is no link or button.
// Its position is its bottom-right corner, as the placement of several pop-ups reckons.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

// The pop-up's notice to its owner: wParam the code, lParam the clicked item or the pop-up.
constexpr UINT WM_POPUPCONTROL_NOTIFY = WM_APP + 0x0A51;
constexpr WPARAM kPopupNotifyClick = 1;
constexpr WPARAM kPopupNotifyState = 2;

// An item colour that is not drawn.
constexpr COLORREF kPopupNoColor = 0xFFFFFFFF;

struct PopupItem {
  enum Font { kSmall = 0, kSmallBold, kLarge };
  CRect rect;
  std::string text;
  COLORREF textColor = 0;
  COLORREF backColor = kPopupNoColor;  // no background
  COLORREF borderColor = kPopupNoColor;  // no border
  Font font = kSmall;
  UINT format = DT_WORDBREAK;
  int id = 0;  // 0: a click on it is a click on the pop-up
  bool hyperlink = false;
  int icon = -1;  // a picture of the pop-up's icons (-1: none)
};

class CPopupControl : public CWnd {
 public:
  // The pictures an icon item names: the close button's, the notice's own and the program's.
  enum Icon { kIconClose = 0, kIconNotice = 1, kIconProgram = 2, kIconCount };

  CPopupControl();
  ~CPopupControl() override;

  // ---- building, before Show ----
  void RemoveAllItems() { items_.clear(); }
  PopupItem& AddItem(const PopupItem& item);
  const std::vector<PopupItem>& GetItems() const { return items_; }
  // The item with the id, or null.
  const PopupItem* FindItem(int id) const;
  // The fonts of the items: the small face and the large one of line 1 (Arial at the heights given).
  void SetFonts(int smallHeight, int largeHeight);
  // The height the text takes drawn with the item font and format in a rectangle that wide.
  int MeasureText(const std::string& text, int width, PopupItem::Font font, UINT format);
  // The picture of an icon item, from the resource pictures (the notice's by its id; the close button 16 wide).
  void SetIconPicture(Icon icon, UINT bitmapId, int width);
  // The picture of an icon item from a picture file (the program's icon from the icons' folder).
  void SetIconPictureFile(Icon icon, const std::string& path, int width);
  void SetPopupSize(CSize size) { size_ = size; }
  CSize GetPopupSize() const { return size_; }
  // How long the pop-up stays once shown (0: until closed).
  void SetShowDelay(UINT ms) { showDelay_ = ms; }
  UINT GetShowDelay() const { return showDelay_; }
  void SetAnimateDelay(UINT ms) { animateDelay_ = ms; }
  void SetTransparency(BYTE alpha) { alpha_ = alpha; }
  BYTE GetTransparency() const { return alpha_; }
  // The bottom-right corner in screen coordinates; before one is set, the first work area's corner.
  void SetPopupPos(CPoint bottomRight);
  CPoint GetPopupPos() const;

  // Shows the pop-up without taking the focus; its clicks and its closing go to owner. FALSE when the window
  // cannot be made.
  BOOL Show(CWnd* owner);
  // Closes the pop-up (its window goes) and tells the owner. Harmless when it is not shown.
  void Close();
  BOOL IsShown() const { return GetSafeHwnd() != nullptr; }
  // Whether a clicked item's notice is this pop-up's.
  BOOL OwnsItem(const PopupItem* item) const;
  // The item at a client point (one with an id before the plain ones), or null.
  const PopupItem* ItemFromPoint(CPoint point) const;
  // Paints every item into a DC whose origin is the pop-up's top-left corner.
  void DrawPopup(CDC& dc);

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;

 private:
  const CFont* FontOf(PopupItem::Font font) const;

  std::vector<PopupItem> items_;
  CFont small_, smallBold_, large_;
  std::unique_ptr<CImageList> icons_[kIconCount];
  CSize size_{0, 0};
  UINT showDelay_ = 0;
  UINT animateDelay_ = 0;
  BYTE alpha_ = 255;
  bool positioned_ = false;
  CPoint pos_{0, 0};
  HWND owner_ = nullptr;
  // A drag of the pop-up by a place without an id: where it began on the screen, the window's top-left then,
  // and whether it moved (a moved pop-up was not clicked).
  bool dragging_ = false;
  bool dragged_ = false;
  CPoint dragFrom_{0, 0};
  CPoint dragOrigin_{0, 0};
};
