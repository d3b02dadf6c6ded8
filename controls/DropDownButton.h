#pragma once
// CDropDownButton: a button with a pop-up menu of its own and, per command id, an optional member function of
// its owner to run when that command is chosen. The owner fills the menu, drops it under the button when the
// button is clicked and acts on the returned command id when it registered no handler for it. The caption is
// centred left of a 10-pixel arrow zone at the right edge, and the zone carries a black down arrow.
// CDropDownButton2 is the same button drawn as the cool button draws itself: the picture (or caption) centred on
// the whole face and the cool button's small arrow at the right edge.
//
// The menu lives exactly as long as the button object, whether or not the button's window is ever made.

#include <cstdint>
#include <map>

#include "controls/ControlsConstants.h"
#include "platform/ui/CoolBtn.h"
#include "platform/ui/Rect.h"

class CDC;

// What every drop-down button shares whatever its owner: the menu's life, emptying it, the drawing.
class CDropDownButtonBase : public CCoolBtn {
  DECLARE_DYNAMIC(CDropDownButtonBase, CCoolBtn)
  CDropDownButtonBase();
  ~CDropDownButtonBase() override;

  // How many drop-down buttons' pop-up menus exist now, in the whole program (main thread only).
  static int GetLiveMenuCount();

  // The two zones of a client rectangle, both as tall as it: the content zone, where the caption (or picture) is
  // centred, and the arrow zone at the right edge.
  struct Zones {
    CRect content;
    CRect arrow;
  };
  static Zones CalcZones(const CRect& client);
  // The arrow's five one-pixel black segments in an arrow zone (each drawn up to, not including, its end).
  static void DrawArrow(CDC& dc, const CRect& arrowZone);

 protected:
  // Deletes every item, last position first; the handler table is the derived class's to empty.
  void ClearMenuItems();
  // The cool button's own face and arrow instead of this family's zones.
  void SetCoolButtonFace(bool cool) { m_coolFace = cool; }
  void DrawButton(CDC& dc, const CRect& client) override;
  // The press is followed so the gaps and the arrow zone sink with the content zone.
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  bool m_countsMenu = false;
  bool m_down = false;
  bool m_coolFace = false;
};

// R is what the owner's handlers return (void in every use); Owner is the class whose member functions the
// handlers are.
template <typename R, typename Owner>
class CDropDownButton : public CDropDownButtonBase {
 public:
  using Handler = R (Owner::*)();

  CDropDownButton() = default;
  ~CDropDownButton() override { m_handlers.clear(); }

  // Empties the menu and forgets every handler.
  void ClearMenu() {
    ClearMenuItems();
    m_handlers.clear();
  }
  // Runs the handler when the command is chosen; a second handler for the same id replaces the first.
  void SetHandler(uint32_t command, Handler handler) { m_handlers[command] = handler; }
  // The handler registered for a command (null when none).
  Handler GetHandler(uint32_t command) const {
    const auto found = m_handlers.find(command);
    return found != m_handlers.end() ? found->second : nullptr;
  }
  size_t GetHandlerCount() const { return m_handlers.size(); }

  // Shows the menu at (x, y) of the screen for the window and returns the chosen command id (0 when the menu was
  // dismissed); a handler registered for the id runs on the owner first. Without TPM_RETURNCMD in the flags the
  // choice is also sent to the window as WM_COMMAND, unless TPM_NONOTIFY is set.
  int TrackDropDown(Owner* owner, UINT flags, int x, int y, CWnd* wnd) {
    const UINT chosen = GetMenu().TrackPopupMenu(flags, x, y, wnd);
    const auto found = m_handlers.find(chosen);
    if (found != m_handlers.end() && owner != nullptr && found->second != nullptr) (owner->*(found->second))();
    return static_cast<int>(chosen);
  }
  // The owners' way: the menu dropped under the button's left edge, the command returned, no notification.
  int DropDownBelow(Owner* owner, CWnd* wnd) {
    CRect window;
    GetWindowRect(&window);
    return TrackDropDown(owner, kDropDownTrackFlags, window.left, window.bottom, wnd);
  }

 private:
  std::map<uint32_t, Handler> m_handlers;
};

template <typename R, typename Owner>
class CDropDownButton2 : public CDropDownButton<R, Owner> {
 public:
  CDropDownButton2() { this->SetCoolButtonFace(true); }
};
