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
