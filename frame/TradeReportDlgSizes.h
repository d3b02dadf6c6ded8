#pragma once
// The floating trade report window's sizes: one for the combined and horizontal layouts and one for the
// vertical layout, kept in the main frame's registry settings (section "ReportDlgProp") with whether the window
// was shown; where the window goes on the desktop for a layout, and what it remembers of its present size.

#include "platform/ui/Rect.h"

class CAppRegConfig;

inline constexpr const char* kReportDlgSection = "ReportDlgProp";
inline constexpr const char* kReportDlgHeightValue = "Height";
inline constexpr const char* kReportDlgWidthValue = "Width";
inline constexpr const char* kReportDlgVHeightValue = "VHeight";
inline constexpr const char* kReportDlgVWidthValue = "VWidth";
inline constexpr const char* kReportDlgVisibleValue = "Visible";
// The defaults: 240 high (vertical: wide), the other side 80 % of the desktop's.
constexpr int kReportDlgThickness = 240;
constexpr int kReportDlgDesktopPercent = 80;
// How far the window keeps from the desktop's bottom edge (horizontal layouts) or right edge (vertical).
constexpr int kTradeReportDesktopMargin = 50;

struct CTradeReportDlgSizes {
  int width = 0;
  int height = 0;
  int vWidth = 0;
  int vHeight = 0;
  bool visible = false;

  // The stored sizes, the defaults for those missing (desktop: the desktop's work area).
  void Load(const CAppRegConfig& reg, const CRect& desktop);
  // Stores the four sizes and whether the window is visible now.
  void Save(CAppRegConfig& reg, bool visibleNow) const;
  // The window's rectangle for the layout: combined and horizontal centred across the desktop, its bottom 50
  // pixels above the desktop's; vertical centred up and down, its right edge 50 pixels from the desktop's.
  CRect Place(int layout, const CRect& desktop) const;
  // Takes the window's present size as the layout's; a minimised window gives the defaults.
  void Remember(int layout, const CSize& size, bool minimised, const CRect& desktop);
};
