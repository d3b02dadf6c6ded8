#pragma once
// The section bar of a main frame as the drawing tools see it: a web page beside the charts that shows the
// period page of a symbol between two dates (the time section's stretch of bars). The frame makes its bar
// through a factory the application hands it at start-up, so the tools reach the bar without linking the
// window that implements it.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

class ISectionBar {
 public:
  virtual ~ISectionBar() = default;
  // Shows the period page of a symbol from one date to another (each "yyyy-mm-dd"). FALSE when no page was
  // opened (the bar then shows a blank page).
  virtual BOOL ShowPeriodPage(const std::string& symbol, const std::string& from, const std::string& to) = 0;
  // The window of the bar.
  virtual CWnd* GetBarWnd() = 0;
  // The colours changed: the page is told to restyle itself and the scroll bar takes the colour style in force.
  virtual void ApplyCss() = 0;
};

// Makes a frame's bar as a window of the frame; null when it cannot be made.
using SectionBarFactory = std::function<std::unique_ptr<ISectionBar>(CWnd* frame)>;
