#pragma once
// The look of the frame's docking trade panes: caption buttons 18 pixels square, the trade pane's help button
// marked with a question mark (inside a rounded face while the mouse is over it or presses it), the platform's
// plain sizing edge, and the auto-hide tabs drawn flat in the office blues by the trade panes' tab paint manager.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/DockingPanePaint.h"
#include "platform/ui/DockingTabPaint.h"
#include "platform/ui/Font.h"

// The caption button of a trade pane that opens its service's settings page.
constexpr int kTradePaneHelpButton = 6620;

// The trade panes' tabs: the system's icon-title font along the top and bottom strips, and down the side strips
// the vertical form of the small-caption face, 12 pixels high, with a bold one beside it.
class CTradePaneTabPaintManager : public CDockingTabPaintManager {
 public:
  static constexpr int kVerticalFontHeight = -12;
  // The vertical fonts write down the strip: a line turned a quarter clockwise, its characters with it.
  static constexpr LONG kVerticalEscapement = 2700;
  static constexpr LONG kVerticalOrientation = 900;

  CTradePaneTabPaintManager();
  void RefreshMetrics() override;
  CFont* GetFont() override { return &font_; }
  CFont* GetVerticalFont() override { return &verticalFont_; }
  CFont* GetVerticalBoldFont() { return &verticalBoldFont_; }

 private:
  CFont font_;
  CFont verticalFont_;
  CFont verticalBoldFont_;
};

class CTradePanePaintManager : public CDockingPanePaintManager {
 public:
  static constexpr int kCaptionButtonSize = 18;
  // A help button taller than this is drawn over its middle 2 * kHelpHalfHeight pixels only.
  static constexpr int kHelpHalfHeight = kCaptionButtonSize / 2 + 1;
  // The corner of the help button's rounded face.
  static constexpr int kHelpFaceCorner = 6;
  // The tabs' options: flat tabs in the office blues, shrunk alike when they do not all fit.
  static constexpr int kTabAppearance = xtpTabAppearanceFlat;
  static constexpr int kTabColor = xtpTabColorOffice2007;
  static constexpr int kTabLayout = xtpTabLayoutSizeToFit;

  CTradePanePaintManager();
  ~CTradePanePaintManager() override;

  void RefreshMetrics() override;
  // The platform's drawing; the help button gets a rounded face and a question mark instead.
  void DrawCaptionButton(CDC& dc, const DockingCaptionButton& button) override;
  CDockingTabPaintManager* GetTabPaintManager() override;
  CTradePaneTabPaintManager* GetTradeTabPaintManager() const { return tabs_.get(); }

  // Where the help button's mark lies: the button cut to its middle when taller than a caption button.
  static CRect HelpMarkRect(const CRect& button);

 private:
  // The question mark with its top-left stroke at x - 1, y - 2 and its dot at x + 1, y + 4.
  void DrawQuestionMark(CDC& dc, int x, int y) const;

  std::unique_ptr<CTradePaneTabPaintManager> tabs_;
};
