#pragma once
// The bottom news bar of a main frame as the frame sees it: a control bar docked at the frame's bottom that holds
// the latest-headlines window. The frame makes it through a factory the application hands it at start-up, so the
// frame never links the news windows; the frame's commands that show the bar and edit its settings are here,
// where the bar's own menu also finds them.

#include <functional>
#include <memory>

#include "platform/core/WinTypes.h"

class CControlBar;
class CNewsBarModeData;
class CWnd;

// Shows or hides the bottom news bar; checked while it is shown.
constexpr UINT kCmdShowBottomNewsBar = 6253;
// The bottom news bar's settings dialog.
constexpr UINT kCmdBottomNewsBarSettings = 6254;

class IDockNewsBar {
 public:
  virtual ~IDockNewsBar() = default;
  // The docked bar (made, hidden, by the factory).
  virtual CControlBar* GetControlBar() = 0;
  // The frame brought its bars up or the system settings changed: the headlines are read again and the
  // settings applied with force.
  virtual void Reload(const CNewsBarModeData& settings, BOOL shown) = 0;
  // New settings: the bar takes them when its rows, filters or font differ (always with force), and when rows
  // or font changed or with force it takes the rows' height, shows itself by `shown` and has the frame lay out
  // again (WM_MAINFRAME_RELAYOUT).
  virtual void ApplySettings(const CNewsBarModeData& settings, BOOL shown, BOOL force) = 0;
};

// Makes a frame's bottom news bar as a docked child of the frame; null when it cannot be made.
using DockNewsBarFactory = std::function<std::unique_ptr<IDockNewsBar>(CWnd* frame)>;
