#pragma once
// The enabling rule of the frame's commands whose only work is a window or a menu of their own: while the
// program lacks that window (a dialog nothing installed at start-up, a sheet without its pages, a bar's
// drop-down menu), the command is greyed, so that no menu item or button a person can choose does nothing.
// The frame applies it after every other rule of the command; the work that brings a window makes its command
// available here.

#include "platform/core/WinTypes.h"

class CMainFrame;

// The windows of those commands that come and go with what start-up installs.
struct CommandWindows {
  // The active document can be pictured and a picture dialog asks for the file (command 6009).
  bool pictureSave = false;
  // The symbol and field colour dialogs (6419, 6420).
  bool colourDialogs = false;
  // The frame manager's switch of the display modes (6266, 6267).
  bool displayModes = false;
};

// A pop-up control of a bar (a menu button, the colour schemes, the bars' other pop-ups, the module map's):
// its work is the drop-down menu it opens.
bool IsBarPopup(UINT id);

// TRUE when the command's work is such a window or menu; *available then tells whether the program has it.
BOOL GetCommandWindowRule(UINT id, const CommandWindows& windows, BOOL* available);

// The windows the frame has now.
CommandWindows GetFrameCommandWindows(const CMainFrame& frame);
