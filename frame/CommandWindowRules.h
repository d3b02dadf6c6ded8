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

// The frame manager's windows behind its commands of that kind (FrameMgrCommandIds.h): none of them
// is part of the program yet, so each command is greyed; the work that builds a window sets its field where the
// frame manager gathers them.
struct ManagerCommandWindows {
  bool appMenuHelp = false;        // the help of an application menu entry (1800-1809)
  bool actReportSettings = false;  // the order and fill notice settings (1911)
  bool networkSettings = false;    // the proxy and real-time connection dialogs (1912)
  bool commStatus = false;         // the communication status window (1920)
  bool userInfo = false;           // the user information window (1921)
  bool messageBoard = false;       // the message board (1922)
  bool logWatcher = false;         // the log watcher (1923)
  bool passwordDialog = false;     // the password change dialog (1927)
  bool alertSetup = false;         // the alert set-up (1930)
  bool alertHistory = false;       // the alert history (1931, 1445)
  bool helpBook = false;           // the help book, when the installation ships one (1934)
  bool accountSetup = false;       // the trade account set-up (1935)
  bool futuresPassword = false;    // the futures password page (1936)
  bool logSending = false;         // the log sending (12002)
};

// A pop-up control of a bar (a menu button, the colour schemes, the bars' other pop-ups, the module map's):
// its work is the drop-down menu it opens.
bool IsBarPopup(UINT id);

// TRUE when the command's work is such a window or menu; *available then tells whether the program has it.
BOOL GetCommandWindowRule(UINT id, const CommandWindows& windows, BOOL* available);

// The same for the frame manager's commands: TRUE when the command's work is one of those windows, *available
// then telling whether the frame manager has it. Its command rules apply this after every other rule.
BOOL GetManagerCommandWindowRule(UINT id, const ManagerCommandWindows& windows, BOOL* available);

// The windows the frame has now.
CommandWindows GetFrameCommandWindows(const CMainFrame& frame);
