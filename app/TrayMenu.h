#pragma once
// The frame manager's own menu, which the program's tray icon opens: its commands in one pop-up, looked up
// once, with each item greyed and checked by the frame manager's command rules just before it is shown.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/BarNotices.h"
#include "app/FrameCommands.h"
#include "platform/core/WinTypes.h"

class CMenu;
class CWnd;

class CTrayMenu {
 public:
  // Captions by resource number (default: the language resource module).
  using StringSource = std::function<std::string(UINT)>;
  // Fills a pop-up with the per-server pop-ups of a trade edition (the trade bridge's server menu).
  using ServerMenuBuilder = std::function<BOOL(CMenu* into)>;
  // Makes the control a command bar asks its site for (the installed applications' pop-up of id 1900), as
  // WM_BAR_CREATE_CONTROL does; FALSE leaves the menu without it.
  using ControlMaker = std::function<BOOL(BarControlRecord* record)>;
  // Without a server menu builder (outside the trade edition) the menu has no server pop-ups; without a control
  // maker, no applications' pop-up.
  explicit CTrayMenu(StringSource strings = {}, ServerMenuBuilder servers = {}, ControlMaker controls = {});
  ~CTrayMenu();
  CTrayMenu(const CTrayMenu&) = delete;
  CTrayMenu& operator=(const CTrayMenu&) = delete;

  // The first pop-up of the menu bar, built and looked up on the first call; null when it cannot be built.
  CMenu* GetPopup();
  // Greys what the rules disable, enables what they enable (items without an update rule keep their state)
  // and checks the pop-up setting's item while the setting is on.
  void UpdateStates(const FrameCommandState& state, bool showPopup);
  // Shows the pop-up at a screen point with owner receiving the chosen command; TRUE when one was chosen.
  BOOL Track(int x, int y, CWnd* owner);

  // The commands of the menu in item order (separators left out).
  static std::vector<UINT> Commands();
  // In place of the plain help item (1934) of a pop-up, one help item per application entry at its position,
  // each the help item's caption, a blank and the entry's text. Nothing changes without the help item or
  // without an entry (the program's help stays offered). TRUE when the items were put in.
  static BOOL ExpandHelpItem(CMenu* popup, const std::vector<std::pair<UINT, std::string>>& helpEntries);

 private:
  void Build();
  void MergeServerMenu(CMenu* popup) const;
  // The applications' pop-up at the menu's top, titled with the applications' caption; left out when the
  // maker makes none or one without an entry, so the menu never offers an empty pop-up.
  void AppendAppsPopup(CMenu* popup) const;

  StringSource strings_;
  ServerMenuBuilder servers_;
  ControlMaker controls_;
  std::unique_ptr<CMenu> bar_;
  CMenu* popup_ = nullptr;
  bool lookedUp_ = false;
};
