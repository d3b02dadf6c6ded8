#pragma once
// The main frame's keyboard accelerator tables, resources 15 and 16, and the choice between them by the
// user's keyboard type (system parameter KeyBoardType).

#include <vector>

#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Accelerator.h"

// The two accelerator resources of the frame.
constexpr UINT kAccelResourceDefault = 15;
constexpr UINT kAccelResourceKeyboard1 = 16;
// The keyboard type that selects resource 16; every other value selects 15.
constexpr int kKeyBoardTypeFunctionKeys = 1;

// Resource 15, the default keyboard: the frame itself takes the function keys, since with this keyboard type
// the page and module windows leave them alone. F5 reloads the active view, Escape runs the Escape chain,
// Ctrl+1 to Ctrl+9 and Ctrl+0 activate workspaces 0 to 9, Alt+1 to Alt+9 select the status-bar tabs of key 0
// to 8.
inline constexpr AccelEntry kAccelTableDefault[] = {
    {FVIRTKEY, VK_F5, kCmdReload},
    {FVIRTKEY, VK_ESCAPE, kCmdEscapeKey},
    {FVIRTKEY | FCONTROL, '1', kCmdActivateWorkspaceFirst + 0},
    {FVIRTKEY | FCONTROL, '2', kCmdActivateWorkspaceFirst + 1},
    {FVIRTKEY | FCONTROL, '3', kCmdActivateWorkspaceFirst + 2},
    {FVIRTKEY | FCONTROL, '4', kCmdActivateWorkspaceFirst + 3},
    {FVIRTKEY | FCONTROL, '5', kCmdActivateWorkspaceFirst + 4},
    {FVIRTKEY | FCONTROL, '6', kCmdActivateWorkspaceFirst + 5},
    {FVIRTKEY | FCONTROL, '7', kCmdActivateWorkspaceFirst + 6},
    {FVIRTKEY | FCONTROL, '8', kCmdActivateWorkspaceFirst + 7},
    {FVIRTKEY | FCONTROL, '9', kCmdActivateWorkspaceFirst + 8},
    {FVIRTKEY | FCONTROL, '0', kCmdActivateWorkspaceFirst + 9},
    {FVIRTKEY | FALT, '1', kCmdKeyTabFirst + 0},
    {FVIRTKEY | FALT, '2', kCmdKeyTabFirst + 1},
    {FVIRTKEY | FALT, '3', kCmdKeyTabFirst + 2},
    {FVIRTKEY | FALT, '4', kCmdKeyTabFirst + 3},
    {FVIRTKEY | FALT, '5', kCmdKeyTabFirst + 4},
    {FVIRTKEY | FALT, '6', kCmdKeyTabFirst + 5},
    {FVIRTKEY | FALT, '7', kCmdKeyTabFirst + 6},
    {FVIRTKEY | FALT, '8', kCmdKeyTabFirst + 7},
    {FVIRTKEY | FALT, '9', kCmdKeyTabFirst + 8},
};

// Resource 16, keyboard type 1: the page and module windows map the function keys themselves (F5 there posts
// the reload), so the frame takes none of them. The tab keys send the page-window commands instead, which the
// active window is offered first under this keyboard type: Alt+1 to Alt+9 and Alt+0 for keys 0 to 9.
inline constexpr AccelEntry kAccelTableKeyboard1[] = {
    {FVIRTKEY, VK_ESCAPE, kCmdEscapeKey},
    {FVIRTKEY | FCONTROL, '1', kCmdActivateWorkspaceFirst + 0},
    {FVIRTKEY | FCONTROL, '2', kCmdActivateWorkspaceFirst + 1},
    {FVIRTKEY | FCONTROL, '3', kCmdActivateWorkspaceFirst + 2},
    {FVIRTKEY | FCONTROL, '4', kCmdActivateWorkspaceFirst + 3},
    {FVIRTKEY | FCONTROL, '5', kCmdActivateWorkspaceFirst + 4},
    {FVIRTKEY | FCONTROL, '6', kCmdActivateWorkspaceFirst + 5},
    {FVIRTKEY | FCONTROL, '7', kCmdActivateWorkspaceFirst + 6},
    {FVIRTKEY | FCONTROL, '8', kCmdActivateWorkspaceFirst + 7},
    {FVIRTKEY | FCONTROL, '9', kCmdActivateWorkspaceFirst + 8},
    {FVIRTKEY | FCONTROL, '0', kCmdActivateWorkspaceFirst + 9},
    {FVIRTKEY | FALT, '1', kCmdPageKeyTabFirst + 0},
    {FVIRTKEY | FALT, '2', kCmdPageKeyTabFirst + 1},
    {FVIRTKEY | FALT, '3', kCmdPageKeyTabFirst + 2},
    {FVIRTKEY | FALT, '4', kCmdPageKeyTabFirst + 3},
    {FVIRTKEY | FALT, '5', kCmdPageKeyTabFirst + 4},
    {FVIRTKEY | FALT, '6', kCmdPageKeyTabFirst + 5},
    {FVIRTKEY | FALT, '7', kCmdPageKeyTabFirst + 6},
    {FVIRTKEY | FALT, '8', kCmdPageKeyTabFirst + 7},
    {FVIRTKEY | FALT, '9', kCmdPageKeyTabFirst + 8},
    {FVIRTKEY | FALT, '0', kCmdPageKeyTabFirst + 9},
};

// The resource a keyboard type selects: 16 for type 1, 15 for every other value.
UINT AcceleratorResourceId(int keyboardType);
// The entries of a resource (15 or 16); empty for any other id.
const std::vector<AccelEntry>& AcceleratorResource(UINT resourceId);
// The table a keyboard type selects.
const std::vector<AccelEntry>& AcceleratorTable(int keyboardType);
