#pragma once
// CCaptionPinDlg: an owner-drawn-caption dialog with a stay-on-top switch: a pin button at the right of the
// caption's own part and an item of the system menu, which always show the same state; a click on either flips
// it, and the pin's tip follows. The floating trade windows that keep themselves above the others (the trade
// report window, the order folder) are built on it; the switch starts on.

#include "ext/ui/OwnerDrawCaptionDlg.h"

// The system menu item (16; the commands 16 to 31 flip the switch), its text and the pin's tips while the switch is
// off and on.
constexpr UINT kCaptionPinCommand = 16;
constexpr UINT kCaptionPinCommandLast = 31;
constexpr UINT IDS_CAPTION_PIN_ITEM = 63515;
constexpr UINT IDS_CAPTION_PIN_OFF_TIP = 62721;
constexpr UINT IDS_CAPTION_PIN_ON_TIP = 62722;
// The pin: 16 x 16, its right edge 3 pixels in from the caption's part left to the window, and its three looks as
// cells of a strip: off, off under the pointer, on.
constexpr int kCaptionPinSize = 16;
constexpr int kCaptionPinRightGap = 3;
constexpr int kCaptionPinCellOff = 0;
constexpr int kCaptionPinCellHot = 16;
constexpr int kCaptionPinCellOn = 32;

class CCaptionPinDlg : public COwnerDrawCaptionDlg {
 public:
  explicit CCaptionPinDlg(UINT templateId, CWnd* parent = nullptr);

  bool IsTopmost() const { return m_topmost; }
  // Flips the switch and applies it: the window hint, the system menu's check, the pin and its tip.
  void SetTopmost();
  // The pin's place (window coordinates) and the cell of the strip it shows now.
  CRect GetPinRect() const;
  int GetPinCell() const { return m_pinCell; }

 protected:
  // The system menu gets its item and the switch is applied.
  BOOL OnInitDialog() override;
  void DrawTitleBarDetail(CDC& dc, const CRect& rect) override;
  void SetToolTips() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ApplyTopmost();
  void DrawPin(CDC& dc, int cell) const;

  bool m_topmost = true;
  int m_pinCell = kCaptionPinCellOn;
};
