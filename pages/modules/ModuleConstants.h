#pragma once
// Numbers of the module windows: the commands their function keys give and the workspace from which a module
// window that refuses symbol entry keeps its keys to itself.

#include "platform/core/WinTypes.h"

// Commands of the function-key table of a module window.
constexpr UINT kCmdModuleInsert = 6118;      // Insert
constexpr UINT kCmdModuleZoomIn = 6205;      // numeric-pad plus
constexpr UINT kCmdModuleZoomOut = 6204;     // numeric-pad minus
constexpr UINT kCmdModuleF2 = 6201;          // F2
constexpr UINT kCmdModuleF5 = 6203;          // F5
constexpr UINT kCmdModuleF7 = 6481;          // F7
constexpr UINT kCmdModuleF8 = 6482;          // F8
constexpr UINT kCmdModuleF9 = 6483;          // F9
constexpr UINT kCmdModuleZoomFrame = 6206;   // F10
constexpr UINT kCmdModuleF12 = 6484;         // F12
// Mapped commands that belong to the main frame rather than the module window.
constexpr UINT kCmdModuleFrameCommands[] = {6201, 6203, 6251, 6271, 6483, 6484};

// From this workspace on, a module window that refuses symbol entry gets its messages untouched.
constexpr int kModuleSymbolEntryFirstPlainWorkspace = 2;
// The system parameter KeyBoardType with which module windows take the function keys.
constexpr int kModuleKeyBoardTypeFunctionKeys = 1;
// The key that leaves auto-play running.
constexpr UINT kModuleKeyKeepsAutoPlay = 0x75;  // F6

// The keyboard map of kind 1: the typed texts "*21" to "*34" give 0 to 13 and "*36" gives 15; "*34" is refused
// while the order-return class is one of the two without order returns.
constexpr int kKeyMapKindPage = 1;
constexpr char kKeyMapPrefix = '*';
constexpr int kKeyMapFirstCode = 21;
constexpr int kKeyMapLastRunCode = 34;
constexpr int kKeyMapExtraCode = 36;
constexpr int kKeyMapExtraValue = 15;
constexpr int kKeyMapOrderReturnCode = 34;
constexpr int kOrderReturnClassNone = 0;
constexpr int kOrderReturnClassNoMatch = 4;

// The program's own clipboard format, under which the panes of one pane frame are copied and pasted, and the
// errors of copying and pasting: the clipboard could not be opened, gave no data or refused it; the data could
// not be built or read.
constexpr const char* kPaneClipboardFormatName = "VESKA 1.0 Clip board Data";
constexpr DWORD kErrClipboardAccess = 20001;
constexpr DWORD kErrClipboardData = 20003;
