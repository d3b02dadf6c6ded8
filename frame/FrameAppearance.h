#pragma once
// Re-applying fonts and colours to a main frame after the login service reports changed settings: the default
// font faces, then each bar's settings and colours in a fixed order, then the colour messages to every window
// of the frame.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// The frame fills in what it has; an empty step is a part this frame lacks and is passed over.
struct AppearanceSteps {
  // The system parameters' default faces and the font manager's setters; an empty face is not handed on.
  std::string textFace;
  std::string digitFace;
  std::function<void(const std::string&)> setTextFace;
  std::function<void(const std::string&)> setDigitFace;
  // In this order: news-bar settings validated, docking panes refreshed, accelerators reloaded, the frame
  // manager's hot keys reloaded, news and notice bars back to colour scheme 2, frame settings read again,
  // bottom news bar refreshed, fills report bar re-laid out.
  std::function<void()> validateNewsBar;
  std::function<void()> refreshDockingPanes;
  std::function<void()> loadAccelerators;
  std::function<void()> reloadHotKeys;
  std::function<void()> resetBarColors;
  std::function<void()> loadSettings;
  std::function<void()> refreshNewsBar;
  std::function<void()> relayoutMatchReportBar;
  // Sends a message to every descendant of the frame; the inspector bar and the mini-mode window (null when
  // they do not exist) also get the sector message.
  std::function<void(UINT message, WPARAM wParam, LPARAM lParam)> sendToDescendants;
  HWND inspectorBar = nullptr;
  HWND miniWindow = nullptr;
  // Last: the bottom news bar re-laid out with its settings, the keyboard map reloaded (type 2 and the
  // system parameter "KeyBoardType").
  std::function<void()> relayoutNewsBar;
  std::function<void()> reloadKeyMap;
};

void ApplyAppearance(const AppearanceSteps& steps);
