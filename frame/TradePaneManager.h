#pragma once
// The frame's manager of trade panes, as far as the status bar's trade buttons use it: how many trade panes
// of a kind there are, the current pane and its title, the pane menu, and the dock sides kept while the panes
// are put away. The program creates no trade panes yet: until it does, the manager holds none and every
// answer is that of an empty manager.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CTradePaneManager {
 public:
  // Dock sides as the kit numbers them; bottom is where put-away panes go back to.
  static constexpr int kDockBottom = 3;
  static constexpr int kKindOrder = 1;
  static constexpr int kKindReport = 2;
  static constexpr int kKindStrategy = 3;
  // Kinds of trade panes: 1 order panes, 2 report panes, 3 strategy panes; 0 counts all.
  int CountPanes(int kind) const;
  // The trade report pane, which the second trade-pane button toggles.
  static constexpr int kReportPaneId = 6703;
  // Adds a pane of a kind with its trade service's title (hidden at first); the first order or strategy pane
  // becomes current. FALSE for an id of 0 or one held already.
  BOOL AddPane(int id, int kind, const std::string& title);
  BOOL HasPane(int id) const;
  // Shows or hides a pane; FALSE for an id the manager does not hold.
  BOOL ShowPane(int id, BOOL show);
  BOOL IsTradePaneShown(int id) const;
  // The current pane's id (0 when none) and title (empty when none).
  int GetCurrentPaneId() const { return m_current; }
  std::string GetCurrentPaneTitle() const;
  // Makes a pane current; FALSE for an id the manager does not hold.
  BOOL SetCurrentPane(int id);
  // The pop-up menu of the panes of kinds 1 and 3 at a point; the chosen pane's id, 0 when none.
  int TrackPaneMenu(int x, int y, const std::string& title) const;
  // The ids of the panes that menu lists, in order.
  std::vector<int> GetMenuPaneIds() const;
  // Dock sides kept for the current pane and for pane 6703, and whether pane 6703 was shown when put away.
  int GetStoredDockSide(BOOL secondPane) const { return secondPane ? m_secondSide : m_currentSide; }
  void SetStoredDockSide(BOOL secondPane, int side) { (secondPane ? m_secondSide : m_currentSide) = side; }
  BOOL GetSecondPaneRemembered() const { return m_secondShown ? TRUE : FALSE; }
  void SetSecondPaneRemembered(BOOL shown) { m_secondShown = shown != FALSE; }

 private:
  struct Pane {
    int id = 0;
    int kind = 0;
    std::string title;
    bool shown = false;
  };
  Pane* Find(int id);
  const Pane* Find(int id) const;
  std::vector<Pane> m_panes;
  int m_current = 0;
  int m_currentSide = kDockBottom;
  int m_secondSide = kDockBottom;
  bool m_secondShown = false;
};
