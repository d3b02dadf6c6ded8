#pragma once
// The frame's seven symbol-list selectors (those of tool-bar slots 0 to 6) kept in step: a category or list
// chosen in one is taken by all, the apply button yields the list id for the active view, and a list id or a
// reset reaches every selector.

#include <functional>
#include <vector>

#include "ext/symbols/ListID.h"
#include "platform/core/WinTypes.h"

class CListSelector;

class CListSelectorSet {
 public:
  // The selectors of tool-bar slots 0..6 (null entries and bars without a selector are skipped).
  using Source = std::function<std::vector<CListSelector*>()>;
  explicit CListSelectorSet(Source source);

  // WM_NOTIFY code 100 from control 5003, 5004 or 5005 sent by `sender` (the control's window); true when
  // handled. For 5005, `applied` receives the list id to send with WM_PANE_LISTID to the active view; then the
  // function returns true, and false when the sending selector has no list chosen (nothing to send).
  bool OnNotify(UINT controlId, HWND sender, CListID* applied);
  // Every selector fills its group combo for the pane mode and shows the list the id names (null: none).
  void SelectListID(int mode, const CListID* id);
  // The same for the mode the selectors show now. The selectors serve every link group alike.
  void BroadcastListID(int linkGroup, const CListID& id);
  // Every selector shows its groups for its mode again, nothing chosen.
  void Reset();

 private:
  std::vector<CListSelector*> Selectors() const;

  Source m_source;
};
