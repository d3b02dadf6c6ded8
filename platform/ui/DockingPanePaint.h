#pragma once
// How docking panes look: the caption strip of a pane's container, its caption buttons, the sizing edge and the
// tabs of the auto-hide strips are drawn by the paint manager of the pane manager, so a program can give its
// panes a look of their own (a subclass handed to CDockingPaneManager::SetCustomTheme) while the panes keep
// their layout, clicks and tips.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DockingTabPaint.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

class CDC;

// A caption button as its container paints it: the button id (kPaneButtonHide, kPaneButtonClose or a
// program's own), its place in the container's client coordinates and its state.
struct DockingCaptionButton {
  int id = 0;
  CRect rect;
  BOOL selected = FALSE;  // the mouse is over it
  BOOL pressed = FALSE;   // the mouse button is held down on it
};

// How the edge between a pane and its neighbour or the workspace is drawn (SetSplitterStyle): a plain bar in the
// look's colour, or a raised bar (0x200): the window face with a light line along its leading side and a shadow
// line along its trailing side, so the edge reads as a handle to drag.
constexpr DWORD kPaneSplitterPlain = 0;
constexpr DWORD kPaneSplitterRaised = 0x200;

class CDockingPanePaintManager {
 public:
  // The caption buttons' side at first, in pixels; the caption strip is CDockingPaneManager::kCaptionHeight.
  static constexpr int kDefaultCaptionButtonSize = 16;

  CDockingPanePaintManager();
  virtual ~CDockingPanePaintManager();
  CDockingPanePaintManager(const CDockingPanePaintManager&) = delete;
  CDockingPanePaintManager& operator=(const CDockingPanePaintManager&) = delete;

  // Takes the sizes and fonts afresh (at installation and when the system's look changes).
  virtual void RefreshMetrics();
  // The side of a square caption button.
  int GetCaptionButtonSize() const { return captionButtonSize_; }
  // The caption strip: its background, and the title in the rectangle left of the buttons when showTitle.
  virtual void DrawCaption(CDC& dc, const CRect& caption, const CRect& titleRect, const std::string& title,
                           BOOL showTitle);
  // One caption button: a face while selected or pressed, and its mark (a pin for hide, a cross for close).
  virtual void DrawCaptionButton(CDC& dc, const DockingCaptionButton& button);
  // The sizing edge between a pane and the workspace, in the splitter style (a bar no wider than high stands
  // upright: its leading side is the left one, else the top one).
  virtual void DrawSplitter(CDC& dc, const CRect& rect);
  // The line that follows the mouse while the manager's splitter tracker is on.
  virtual void DrawSplitterTracker(CDC& dc, const CRect& rect);
  void SetSplitterStyle(DWORD style) { splitterStyle_ = style; }
  DWORD GetSplitterStyle() const { return splitterStyle_; }
  // What draws the auto-hide strips and their tabs: the platform's own unless a program's look hands its own.
  virtual CDockingTabPaintManager* GetTabPaintManager() { return &tabs_; }

  // The colours a button is drawn in: its face while the mouse is over it, while pressed, the face's frame, and
  // the mark.
  COLORREF GetSelectedColor() const { return selectedColor_; }
  COLORREF GetPressedColor() const { return pressedColor_; }
  COLORREF GetButtonFrameColor() const { return frameColor_; }
  COLORREF GetButtonColor() const { return buttonColor_; }

 protected:
  int captionButtonSize_ = kDefaultCaptionButtonSize;
  COLORREF selectedColor_ = 0;
  COLORREF pressedColor_ = 0;
  COLORREF frameColor_ = 0;
  COLORREF buttonColor_ = 0;
  // The plain splitter's colour; a look sets its own.
  COLORREF splitterColor_ = 0;
  DWORD splitterStyle_ = kPaneSplitterPlain;

 private:
  CDockingTabPaintManager tabs_;
};

// The flat look (theme 2 of the manager): captions and sizing edges in the window face colour, a caption's title
// followed by two raised grip lines, as docked panes inside a view are drawn.
class CDockingPaneFlatTheme : public CDockingPanePaintManager {
 public:
  CDockingPaneFlatTheme() { CDockingPaneFlatTheme::RefreshMetrics(); }
  void RefreshMetrics() override;
  void DrawCaption(CDC& dc, const CRect& caption, const CRect& titleRect, const std::string& title,
                   BOOL showTitle) override;
};
