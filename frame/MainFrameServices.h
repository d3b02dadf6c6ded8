#pragma once
// What a main frame asks of the rest of the program (the frame manager, the login service, the configuration
// and the stock manager), handed over once at start-up. An empty function means the service is not there:
// the frame then takes the answer a program without it would give (not connected, no menus, no symbols).

#include <functional>
#include <string>
#include <vector>

#include "controls/SymbolBoxSearch.h"
#include "frame/ConfigMenuBuilder.h"
#include "platform/core/WinTypes.h"

class CBaseXMLInfo;
class CMainFrame;

struct MainFrameServices {
  // Texts of the language resource module; empty: the resource module's LoadString.
  std::function<std::string(UINT)> loadString;
  // The connection state of the trade bridge (trade editions) or of the login-service manager is not 0.
  std::function<bool()> isServiceConnected;
  // The login-service manager's connection state (2: logged in), the login name and the frame manager's login
  // text, whether the application is initialised, and the user settings' extra caption text.
  std::function<int()> loginState;
  std::function<std::string()> loginName;
  std::function<std::string()> loginText;
  std::function<bool()> appInitDone;
  std::function<std::string()> extraTitle;
  // The frame manager: how many main frames are open, whether it is closing them all, closing them all, and
  // its window (which takes the commands 1910-1919, 1923, 1933, 1940 and 1941).
  std::function<int()> frameCount;
  std::function<bool()> closingAll;
  std::function<void()> closeAllFrames;
  std::function<HWND()> frameManagerWindow;
  // Told when a frame has answered a close request by closing (the frame manager's WM_FRAME_CLOSED count).
  std::function<void(CMainFrame* frame)> frameClosed;
  // The configured main-menu entries and what building the menus asks of the program.
  std::function<std::vector<const CBaseXMLInfo*>()> mainMenus;
  std::function<MenuBuildContext()> menuContext;
  // The symbol box's sources and the stock manager's look-up of a typed symbol (table kind 1).
  CSymbolBoxSearch::Sources symbolSources;
  std::function<bool(const std::string& text, std::string& id)> lookUpSymbol;
  // Told once when a frame paints for the first time (start-up logs the time it took).
  std::function<void(CMainFrame* frame)> firstPainted;
};

void SetMainFrameServices(MainFrameServices services);
const MainFrameServices& GetMainFrameServices();
