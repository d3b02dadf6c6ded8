#pragma once
// The look of the frame's docking trade panes: caption buttons 18 pixels square, the trade pane's help button
// marked with a question mark (inside a rounded face while the mouse is over it or presses it), the platform's
// plain sizing edge, and the auto-hide tabs in the fonts of the trade panes' tab paint manager.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/DockingPanePaint.h"
#include "platform/ui/Font.h"

// The caption button of a trade pane that opens its service's settings page.
constexpr int kTradePaneHelpButton = 6620;

// The fonts of the trade panes' tabs: the system's icon-title font, and a bold one of the same face and size.
class CTradePaneTabPaintManager {
 public:
  CTradePaneTabPaintManager();
  void RefreshMetrics();
  CFont* GetFont() { return &font_; }
  CFont* GetBoldFont() { return &boldFont_; }

 private:
  CFont font_;
  CFont boldFont_;
};

class CTradePanePaintManager : public CDockingPanePaintManager {
 public:
  static constexpr int kCaptionButtonSize = 18;
  // A help button taller than this is drawn over its middle 2 * kHelpHalfHeight pixels only.
  static constexpr int kHelpHalfHeight = kCaptionButtonSize / 2 + 1;
  // The corner of the help button's rounded face.
  static constexpr int kHelpFaceCorner = 6;

  CTradePanePaintManager();
  ~CTradePanePaintManager() override;

  void RefreshMetrics() override;
  // The platform's drawing; the help button gets a rounded face and a question mark instead.
  void DrawCaptionButton(CDC& dc, const DockingCaptionButton& button) override;
  CFont* GetTabFont() override;
  CTradePaneTabPaintManager* GetTabPaintManager() const { return tabs_.get(); }

  // Where the help button's mark lies: the button cut to its middle when taller than a caption button.
  static CRect HelpMarkRect(const CRect& button);

 private:
  // The question mark with its top-left stroke at x - 1, y - 2 and its dot at x + 1, y + 4.
  void DrawQuestionMark(CDC& dc, int x, int y) const;

  std::unique_ptr<CTradePaneTabPaintManager> tabs_;
};
