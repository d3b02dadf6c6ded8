#pragma once
// The two looks of the trade workspace's group-view bar. The plain look (CGroupDocBarTheme) paints a vertical
// gradient from the trade colour 4 at the top to the trade colour 6 at the bottom, crossed on every third row
// from the second by a one-pixel line that fades from one stripe colour at the top to the other at the bottom,
// with 5 pixels above and below the buttons; its caption buttons get the maker's button faces and texts
// coloured by their state. The tab look (CGroupDocBarTabTheme), the bar's look when its stored "BmpBar" is 2,
// keeps the plain bar face with 3 pixels on the left, top and right, and shows a chosen or hovered button as
// a blue context tab, with a separator line closing each group of tabs.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ToolBarPaint.h"

class CDC;

// The bar's stored "BmpBar" setting that selects the tab look.
constexpr int kGroupDocBarTabLook = 2;

class CGroupDocBarTheme {
 public:
  static constexpr int kTopColorIndex = 4;
  static constexpr int kBottomColorIndex = 6;
  static constexpr COLORREF kStripeFirst = RGB(122, 149, 187);
  static constexpr COLORREF kStripeSecond = RGB(74, 111, 165);
  // A stripe every third row, from the second.
  static constexpr int kStripeStart = 1;
  static constexpr int kStripeStep = 3;

  virtual ~CGroupDocBarTheme() = default;

  // The room between the bar's edges and its buttons, by bar type: 2 (a pop-up) 1 on every side, 1 (a tool
  // bar) 5 above and below, others none.
  static CRect GetCommandBarBorders(int barType);
  // The striped gradient over the client rectangle.
  static void FillCommandBar(CDC& dc, const CRect& client);
  // The colour of the gradient at a row, and of a stripe there.
  static COLORREF GradientColor(int row, const CRect& client);
  static COLORREF StripeColor(int row, const CRect& client);

  // The bar's picture size and button size from its layout; an empty size is unset (the buttons' own pictures,
  // and sizes measured from the captions).
  void SetIconSize(CSize size) { iconSize_ = size; }
  void SetButtonSize(CSize size) { buttonSize_ = size; }
  CSize GetIconSize() const { return iconSize_; }

  // Draws a button (draw TRUE) or only measures it, and gives its size: a picture button shows its picture
  // centred a pixel below the top; a caption button its entry and its caption, a pixel lower right while
  // pressed. Measured, a caption button takes at least the bar's button size when the layout gives one.
  CSize DrawControlToolBarParent(CDC& dc, const ToolBarPaintButton& button, BOOL draw) const;
  // A caption button's face, and its caption's colour and transparent background set into the DC.
  virtual void DrawControlEntry(CDC& dc, const ToolBarPaintButton& button, const CRect& rect) const;
  // The command-bar colour index of a caption button's text in a state.
  static int EntryTextColorIndex(const ToolBarPaintButton& button);
  // Where a caption button's face goes: its rectangle shrunk, centred, to the bar's picture size when that is
  // set and smaller.
  CRect EntryRect(const CRect& rect) const;

 protected:
  // The room a picture button and a caption button take beyond their picture or caption.
  virtual CSize PictureButtonSize(CSize icon) const;
  virtual int CaptionButtonWidth(CSize caption, CSize icon) const;

  CSize iconSize_;
  CSize buttonSize_;
};

class CGroupDocBarTabTheme : public CGroupDocBarTheme {
 public:
  // The tabs' colour among the context tab pictures.
  static constexpr const char* kTabColour = "BLUE";
  // The picture's states: chosen (focused or checked), under the mouse, and otherwise.
  static constexpr int kStateChosen = 4;
  static constexpr int kStateHot = 3;
  static constexpr int kStateOther = 1;

  static CRect GetCommandBarBorders();
  // The plain bar face.
  static void FillCommandBar(CDC& dc, const CRect& client);
  // The picture state of a button, or -1 for a button that shows no tab.
  static int TabState(const ToolBarPaintButton& button);

  void DrawControlEntry(CDC& dc, const ToolBarPaintButton& button, const CRect& rect) const override;

 protected:
  CSize PictureButtonSize(CSize icon) const override;
  int CaptionButtonWidth(CSize caption, CSize icon) const override;
};
