#pragma once
// The news pane prints itself: its news windows as an HTML table through the browser. The page view finds that
// pane by its run-time class and hands the print over through this interface. The engine has no print preview
// of its own: the page view's preview draws the pane as it shows.

constexpr const char* kNewsPaneClass = "CNewsPaneWnd";

class INewsPrintHandOff {
 public:
  virtual ~INewsPrintHandOff() = default;
  virtual void PrintNews() = 0;
};
