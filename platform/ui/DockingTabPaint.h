#pragma once
// How the tabs of the docking panes' auto-hide strips look: their appearance, their colour set, how they share
// their strip and their fonts. A side strip's tabs write down the strip in a vertical font when the look has
// one (a face named "@..." with an escapement of 2700), else they stack their title's characters upright. The
// pane manager's paint manager hands one out (CDockingPanePaintManager::GetTabPaintManager); a program's
// subclass sets the fonts and options it wants.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;

// Appearances: a filled box per tab, or flat tabs (a one-pixel frame on the strip's ground).
constexpr int xtpTabAppearanceBox = 0;
constexpr int xtpTabAppearanceFlat = 6;
// Colour sets: the platform's greys, or the blues of the office look.
constexpr int xtpTabColorDefault = 1;
constexpr int xtpTabColorOffice2007 = 32;
// Layouts: each tab as long as its title asks, or, when they do not all fit, shrunk alike to share the strip.
constexpr int xtpTabLayoutAutoSize = 0;
constexpr int xtpTabLayoutSizeToFit = 1;

class CDockingTabPaintManager {
 public:
  // A stacked character's height, the shortest tab, the room a title keeps at its ends, the gap between tabs
  // and where the first tab begins.
  static constexpr int kStackedCharHeight = 14;
  static constexpr int kMinTabLength = 40;
  static constexpr int kTitlePadding = 5;
  static constexpr int kTabGap = 4;
  static constexpr int kStripStart = 2;
  // A shrunk tab keeps at least this much.
  static constexpr int kMinFittedLength = 8;

  CDockingTabPaintManager();
  virtual ~CDockingTabPaintManager();
  CDockingTabPaintManager(const CDockingTabPaintManager&) = delete;
  CDockingTabPaintManager& operator=(const CDockingTabPaintManager&) = delete;

  // Takes the colours of the colour set afresh (at installation, when the options change and when the
  // system's look changes).
  virtual void RefreshMetrics();
  void SetAppearance(int appearance);
  int GetAppearance() const { return appearance_; }
  void SetColor(int color);
  int GetColor() const { return color_; }
  void SetLayout(int layout) { layout_ = layout; }
  int GetLayout() const { return layout_; }

  // The font of the tabs along the top and bottom strips, and the one that writes down the side strips; null:
  // the window's font, and the side tabs stack their characters.
  virtual CFont* GetFont() { return nullptr; }
  virtual CFont* GetVerticalFont() { return nullptr; }

  // The tabs' rectangles along a strip of this length and thickness (strip coordinates: down a side strip when
  // vertical, else across), from kStripStart with kTabGap between them.
  std::vector<CRect> LayoutTabs(const std::vector<std::string>& titles, BOOL vertical, int length, int thickness);
  // The strip's ground, and one tab with its title.
  void FillStrip(CDC& dc, const CRect& client) const;
  void DrawTab(CDC& dc, const CRect& rect, const std::string& title, BOOL vertical);

  COLORREF GetStripColor() const { return stripColor_; }
  COLORREF GetTabColor() const { return tabColor_; }
  COLORREF GetBorderColor() const { return borderColor_; }
  COLORREF GetTextColor() const { return textColor_; }

 private:
  // How long a tab's title asks it to be.
  int TitleLength(const std::string& title, BOOL vertical);

  int appearance_ = xtpTabAppearanceBox;
  int color_ = xtpTabColorDefault;
  int layout_ = xtpTabLayoutAutoSize;
  COLORREF stripColor_ = 0;
  COLORREF tabColor_ = 0;
  COLORREF borderColor_ = 0;
  COLORREF textColor_ = 0;
};
