#pragma once
// Menus in Win32 terms: a CMenu holds items (commands with ids, separators, pop-ups) with their enable and
// check state; it is shown as a pop-up (TrackPopupMenu) or as the menu bar of a top-level window (CMenuBar).
// A chosen command reaches the owner as WM_COMMAND; the owner's update handler sets the states before a menu
// opens, as MFC's update-UI does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/Point.h"

class CWnd;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
// The menu's items answer the right mouse button as well as the left (Qt's pop-ups always do).
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

class CWnd;

// What an update handler sees for one command item, and sets.
class CCmdUI {
 public:
  UINT m_nID = 0;
  // The control a tool bar holds for the command (a combo box, an edit); null for a menu item or a button.
  CWnd* m_pOther = nullptr;
  void Enable(BOOL enable = TRUE) { m_enabled = enable; }
  void SetCheck(int check = 1) { m_checked = check != 0 ? TRUE : FALSE; }
  void SetText(const std::string& text) { m_text = text; m_textSet = true; }
  BOOL m_enabled = TRUE;
  BOOL m_checked = FALSE;
  std::string m_text;
  bool m_textSet = false;
};

using CmdUIHandler = std::function<void(CCmdUI&)>;

class CMenu {
 public:
  // Told as the user opens (opening TRUE) or closes a pop-up item's menu; an opening may fill the menu anew.
  using PopupHandler = std::function<void(CMenu& popup, BOOL opening)>;
  struct Item {
    UINT flags = MF_STRING;
    UINT id = 0;
    std::string text;
    std::unique_ptr<CMenu> popup;
    UINT_PTR data = static_cast<UINT_PTR>(-1);
    // The command-bar control id of a pop-up item (6450 ... on the menu bar); 0 when it has none.
    UINT controlId = 0;
    // The icon theme's name of the item's picture; empty: none.
    std::string icon;
    // A pop-up item's handler of its menu's opening and closing; empty: none.
    PopupHandler onPopup;
  };

  CMenu() = default;
  ~CMenu() = default;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // Empties and forgets the menu (its pop-ups with it).
  BOOL DestroyMenu();
  BOOL IsCreated() const { return m_created ? TRUE : FALSE; }

  // MF_STRING with an id and text, or MF_SEPARATOR; MF_GRAYED / MF_CHECKED set the first state.
  BOOL AppendMenu(UINT flags, UINT id = 0, const std::string& text = std::string());
  BOOL AppendPopup(std::unique_ptr<CMenu> popup, const std::string& text, UINT flags = MF_STRING,
                   UINT controlId = 0);
  // Position of the pop-up item with that control id, or -1.
  int FindPopupControl(UINT controlId) const;
  // A deep copy (a menu shown in two places gets one copy each).
  std::unique_ptr<CMenu> Clone() const;
  BOOL InsertMenu(int position, UINT flags, UINT id, const std::string& text);
  BOOL RemoveMenu(UINT item, UINT flags);
  BOOL ModifyText(UINT item, UINT flags, const std::string& text);
  // The item's picture, by the icon theme's name (empty: none); a pop-up item shows it beside its caption too.
  BOOL SetItemIcon(UINT item, UINT flags, const std::string& iconName);
  // Gives a pop-up item its menu (replacing one it had).
  BOOL SetPopup(int position, std::unique_ptr<CMenu> popup);
  // The handler told when the user opens or closes the pop-up item's menu; FALSE for no pop-up there.
  BOOL SetPopupHandler(int position, PopupHandler handler);
  // The user's opening or closing of the pop-up item's menu, as the screen tells it: the handler runs. FALSE
  // for no pop-up there.
  BOOL NotifyPopup(int position, BOOL opening);

  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  // The id of the item at a position: 0 for a separator, (UINT)-1 for a pop-up or no such item.
  UINT GetMenuItemID(int position) const;
  std::string GetMenuString(UINT item, UINT flags) const;
  CMenu* GetSubMenu(int position) const;
  const Item* GetItem(int position) const;
  // The previous state (MF_CHECKED / MF_GRAYED), or (UINT)-1 when the item is missing. By command, sub-menus
  // are searched too.
  UINT CheckMenuItem(UINT item, UINT flags);
  UINT EnableMenuItem(UINT item, UINT flags);
  UINT GetMenuState(UINT item, UINT flags) const;
  BOOL SetItemData(int position, UINT_PTR data);
  // Whether a command id occurs in the menu or its sub-menus.
  BOOL ContainsCommand(UINT id) const;

  // Runs the handler for every command item (sub-menus included) and applies what it set.
  void UpdateCommandUI(const CmdUIHandler& handler);

  // Shows the menu as a pop-up at screen point (x, y). The chosen command is returned with TPM_RETURNCMD,
  // otherwise sent to the owner as WM_COMMAND (TRUE when one was chosen). A test answers through the responder.
  UINT TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);
  // The test seam of TrackPopupMenu: returns the command the "user" picks (0 for none).
  using TrackResponder = std::function<UINT(const CMenu& menu)>;
  static TrackResponder SetTrackResponder(TrackResponder responder);
  // The screen point the last pop-up was opened at (0, 0 before the first), so a test can tell where a menu
  // would have appeared.
  static CPoint GetLastTrackPoint();

 private:
  Item* Find(UINT item, UINT flags);
  const Item* Find(UINT item, UINT flags) const;

  bool m_created = false;
  bool m_popup = false;
  std::vector<Item> m_items;
};

// How the program's menus look (the command bars' theme): the font of the menu bars and pop-ups (an empty face
// keeps the system's), the fill and one-pixel frame of the pop-ups (CLR_INVALID_MENU keeps the system's), and
// a gripper: a strip of its own colour down the pop-ups' left edge, under the pictures, gripperWidth pixels
// wide (none while either is unset; it needs the fill), and the join: the colour the frame takes where a pop-up
// meets the menu-bar entry that opened it, so the two read as one (unset: the frame is whole). Menus made after
// the change take it.
constexpr COLORREF CLR_INVALID_MENU = 0xFFFFFFFF;
struct MenuLook {
  LOGFONT font;
  COLORREF popupFill = CLR_INVALID_MENU;
  COLORREF popupFrame = CLR_INVALID_MENU;
  COLORREF popupGripper = CLR_INVALID_MENU;
  int gripperWidth = 0;
  COLORREF popupJoin = CLR_INVALID_MENU;
};
void SetMenuLook(const MenuLook& look);
MenuLook GetMenuLook();

// The menu bar of a top-level window: shows a CMenu, sends the chosen command to the window as WM_COMMAND and
// runs the update handler before a pop-up opens. Refresh shows changes made to the menu.
class CMenuBar {
 public:
  CMenuBar();
  ~CMenuBar();
  CMenuBar(const CMenuBar&) = delete;
  CMenuBar& operator=(const CMenuBar&) = delete;

  BOOL Attach(CWnd* frame, CMenu* menu);
  void Detach();
  void SetUpdateHandler(CmdUIHandler handler);
  void Refresh();
  void SetVisible(BOOL visible);
  BOOL IsVisible() const;
  // Runs the update handler over the menu and then picks the command as a user would (as if chosen on the
  // bar); FALSE when the command is missing or disabled.
  BOOL Choose(UINT id);
  // Opens the pop-up at a position of the menu as a click on the bar would (the states updated first), so a
  // person or a picture sees it; FALSE when that position holds no enabled pop-up. ClosePopups closes it.
  BOOL OpenPopup(int position);
  void ClosePopups();
  // One of the bar's pop-ups is open.
  BOOL IsPopupOpen() const;
  // Runs as a pop-up of the bar is about to open, before the update handler: the owner may fill or change the
  // pop-up's menu (a history, the recent files). controlId: the pop-up item's control id, 0 without one. Choose
  // runs it over every pop-up first, as the user opens a pop-up before choosing in it.
  using PopupInitHandler = std::function<void(CMenu& popup, UINT controlId)>;
  void SetPopupInitHandler(PopupInitHandler handler);
  // Windows of the owner shown at the right end of the bar, left to right, each centred in the bar's height
  // (custom controls such as a menu button or a busy icon); none takes them away. The windows stay the owner's:
  // the bar hands them back to their parent when the bar goes. FALSE for a window without a face.
  BOOL SetRightControls(const std::vector<CWnd*>& controls);
  std::vector<CWnd*> GetRightControls() const;
  // One window there (null: none), and the first of them.
  BOOL SetRightControl(CWnd* control);
  CWnd* GetRightControl() const;
  // Where the bar's items take their pictures: the icon theme's name for a command id (empty: no picture).
  using IconNameSource = std::function<std::string(UINT id)>;
  void SetIconNameSource(IconNameSource source);
  // TRUE when the command's item shows a picture.
  BOOL HasItemIcon(UINT id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
