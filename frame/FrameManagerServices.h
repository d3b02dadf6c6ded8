#pragma once
// What a main frame asks of the frame manager that owns every frame: counting and closing them, its window and
// command rules, display modes, new frames, pop-up messages, hot keys and the frames' colour reloads.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class ICloudSyncCommands;
class IStrategyStoreURLMgr;

class CMainFrame;

struct MiniChartRequest;

struct FrameManagerServices {
  // The frame manager: how many main frames are open, whether it is closing them all, closing them all, and
  // its window (which takes the commands 1910-1919, 1923, 1933, 1940 and 1941).
  std::function<int()> frameCount;
  std::function<bool()> closingAll;
  std::function<void()> closeAllFrames;
  std::function<HWND()> frameManagerWindow;
  // Whether the frame manager's rule enables one of those commands now (connect only while not connected ...).
  std::function<bool(UINT id)> frameManagerCommandEnabled;
  // Told when a frame has answered a close request by closing (the frame manager's WM_FRAME_CLOSED count).
  std::function<void(CMainFrame* frame)> frameClosed;
  // Told once when a frame paints for the first time (start-up logs the time it took).
  std::function<void(CMainFrame* frame)> firstPainted;
  // The frame manager's display mode 0, 1 or 2 (commands 6266/6267, WM_MAINFRAME_ACTION 1, 4, 5, 7, 10).
  std::function<void(int mode)> setDisplayMode;
  // The frame manager creates one new main frame of creation mode 1 or 2 at the given frame's position.
  std::function<void(int mode, CMainFrame* at)> createFrameAt;
  // The frame manager's data refresh (command 1932), run for the given frame.
  std::function<void(CMainFrame* frame)> refreshData;
  // The frame manager's pop-up message of a kind (0 login/data indicator tip, 1 trade messages) with a text.
  std::function<void(int kind, const std::string& text)> showPopupMessage;
  // Whether any main frame is disabled (a modal dialog is up somewhere).
  std::function<bool()> anyFrameDisabled;
  // The frame manager's strategy-store service is available (update of links with "sz_StrategyStore").
  std::function<bool()> strategyStoreEnabled;
  // The frame manager's cloud-sync object (commands 6408 and 26094); null without one.
  std::function<ICloudSyncCommands*()> cloudSync;
  // The frame manager's hot keys 0 and 1 (virtual-key codes, 0: none); false without a frame manager.
  std::function<bool(UINT keys[2])> frameMgrHotKeys;
  // The frame manager's hot-key setting: key 0 or 1 becomes the virtual-key code (and is saved); false for
  // another index or without a frame manager.
  std::function<bool(int index, UINT vk)> setFrameMgrHotKey;
  // Optional, for a change of fonts and colours: the frame manager reloads its hot keys; its mini-mode window.
  std::function<void()> reloadHotKeys;
  std::function<HWND()> miniWindow;
  // The frame manager's floating mini chart for a request of the mini window (WM_MAINFRAME_ACTION 6; 0 when
  // nothing was done), and its reload (9).
  std::function<int(MiniChartRequest* request)> showMiniChart;
  std::function<void()> reloadMiniChart;
  // Whether the frames are hidden behind the frame manager's mini-mode window (its state not 0).
  std::function<bool()> miniModeShown;
  // After the colour dialogs: every frame reloads its field or symbol colour table.
  std::function<void()> reloadFieldColors;
  // Sends a message without parameters to every main frame (WM_BOOKMARKS_CHANGED after a bookmark change).
  std::function<void(UINT message)> broadcastToFrames;
  // After the groups moved or one went: every frame stores, as its last group, the index its shown group has now.
  std::function<void()> keepBookmarkGroups;
  // After imported settings: the alert manager takes its settings again; false without a started one.
  std::function<bool()> updateAlertParams;
  std::function<void()> reloadSymbolColors;
  // The plug-in registry: opens the add-on plug-in a link's query names for the frame; 0 for an empty query.
  std::function<int(CMainFrame* frame, const std::string& query, BOOL show)> openAddOnPlugin;
  // The broker's report site (26095): whether the active trade service can open it, and opening it signed in.
  std::function<bool()> hasReportSite;
  std::function<void()> openReportSite;
  // The LINE partner entry's QR dialog over the frame (broker link 11102 when the trade service names no page).
  std::function<void(CMainFrame* frame)> showLineQR;
  // The strategy store's address manager; null without one.
  std::function<IStrategyStoreURLMgr*()> strategyStore;
  // Before a store page opens: the alert data has the store ask a fresh token for the user; false when none was
  // asked.
  std::function<bool()> renewStrategyStoreToken;
  // The frame manager's account manager (command 6274): whether there is one, the ids of its identities in
  // their order, and whether an identity passes the manager's check of a kind (3: it has a Hong Kong account,
  // the accounts the account web entry verifies).
  std::function<bool()> hasAccountMgr;
  std::function<std::vector<std::string>()> accountIds;
  std::function<bool(const std::string& uid, int kind)> checkAccount;
  // Opens the active trade service's account web entry with the frame as owner; false when nothing opened.
  std::function<bool(CMainFrame* owner)> openAccountWebEntry;
};

const FrameManagerServices& GetFrameManagerServices();
