#pragma once
// What the page window needs of its main frame for the link marks: whether the frames draw their link-group
// colours, and switching them. The main frame implements it; the page window finds it as its top-level window.

#include "platform/core/WinTypes.h"

class CWnd;

class ILinkMarksHost {
 public:
  virtual ~ILinkMarksHost() = default;
  virtual BOOL GetLinkMarks() const = 0;
  virtual void SetLinkMarks(BOOL show) = 0;
};

// The link-marks host of the main frame a window lies in; null when its top-level window is none.
ILinkMarksHost* GetLinkMarksHost(const CWnd* wnd);
