#pragma once
// What a frame's menus need beyond what a platform menu holds: pop-ups the visibility rules hide (taken out of
// their menu and kept, to come back at the same place) and the tool tips given to menu commands. One per
// frame; Reset whenever the frame builds its menu bar again.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"

class CMenuControlState {
 public:
  // Forgets the hidden pop-ups and the tool tips (the menus they belonged to are being rebuilt).
  void Reset();

  // The first pop-up of the bar whose menu contains the command (hidden ones counted at their place) is shown
  // or hidden; FALSE when there is none. A pop-up shown again keeps its caption, state and item data; a
  // pop-up that had a command-bar control id keeps it only when it comes back as the last item.
  BOOL SetPopupVisibleFor(CMenu& bar, UINT id, BOOL visible);
  // Follows the captions: at each step the first pop-up whose caption begins with the step's text is entered.
  // A step that finds no pop-up (or is empty: a text missing from the resources) ends the walk with TRUE.
  BOOL SetPopupVisibleByPath(const std::vector<std::string>& path, CMenu& bar, UINT id, BOOL visible);
  // Follows the path the same way; at its end the command's item gets the text as caption (kind 0), shortcut
  // text (kind 1) or tool tip (kind 2). FALSE when the command is missing there or the kind is unknown.
  BOOL SetMenuTextByPath(const std::vector<std::string>& path, CMenu& bar, UINT id, const std::string& text,
                         int kind);

  // The tool tip given to a command; empty when none.
  std::string GetToolTip(UINT id) const;
  // Whether a pop-up of this bar holding the command is hidden.
  BOOL IsPopupHidden(const CMenu& bar, UINT id) const;
  int GetHiddenCount() const { return static_cast<int>(m_hidden.size()); }

 private:
  struct HiddenPopup {
    const CMenu* parent = nullptr;
    // The position the pop-up would have with every hidden pop-up of its parent back in place.
    int original = 0;
    UINT flags = 0;
    std::string text;
    UINT controlId = 0;
    UINT_PTR data = 0;
    std::unique_ptr<CMenu> popup;
  };

  int ToOriginal(const CMenu& bar, int position) const;
  int ToPosition(const HiddenPopup& hidden) const;
  void Hide(CMenu& bar, int position);
  void Show(CMenu& bar, size_t hiddenIndex);

  std::vector<HiddenPopup> m_hidden;
  std::map<UINT, std::string> m_toolTips;
};

// Walks the path of captions from the bar; null when a step finds no pop-up (or is empty).
CMenu* FollowMenuPath(CMenu& bar, const std::vector<std::string>& path);
// The caption and the shortcut text of an item are kept as "caption<TAB>shortcut", which the menus show
// with the shortcut right-aligned. Both FALSE when the command is not in the menu.
BOOL SetMenuItemCaption(CMenu& menu, UINT id, const std::string& caption);
BOOL SetMenuItemShortcut(CMenu& menu, UINT id, const std::string& shortcut);
std::string GetMenuItemShortcut(const CMenu& menu, UINT id);
