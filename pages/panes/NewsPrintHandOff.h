#pragma once
// The news pane prints itself: its news windows as an HTML table in the browser's print and print preview.
// The page view finds that pane by its run-time class and hands the print over through this interface.

constexpr const char* kNewsPaneClass = "CNewsPaneWnd";

class INewsPrintHandOff {
 public:
  virtual ~INewsPrintHandOff() = default;
  virtual void PrintNews() = 0;
  virtual void PrintPreviewNews() = 0;
};
