#pragma once
// The calls a split page makes on a tick pane's settings beyond those of every mode: the tick settings class
// of the tick area implements them, so the page model can set up its frames' tick panes without knowing it.

#include "platform/core/WinTypes.h"

class ISplitTickSettings {
 public:
  virtual void SetLayout(int layout) = 0;
  // The two switches answer whether the value changed.
  virtual BOOL SetShowTab(int show) = 0;
  virtual BOOL SetShowTitle(int show) = 0;
  virtual void SetSubchart(int subchart) = 0;
  virtual int GetSubchart() const = 0;

 protected:
  ~ISplitTickSettings() = default;
};
