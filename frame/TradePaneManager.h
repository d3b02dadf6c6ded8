#pragma once
// The frame's manager of trade panes, as far as the status bar's trade buttons use it: how many trade panes
// of a kind there are, the current pane and its title, the pane menu, and the dock sides kept while the panes
// are put away. The program has no trade panes yet: the manager holds none, and every answer is that of an
// empty manager.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CTradePaneManager {
 public:
  // Dock sides as the kit numbers them; bottom is where put-away panes go back to.
  static constexpr int kDockBottom = 3;
  // Kinds of trade panes: 1 order panes, 2 report panes, 3 strategy panes; 0 counts all.
  int CountPanes(int kind) const;
  // The current pane's id (0 when none) and title (empty when none).
  int GetCurrentPaneId() const { return m_current; }
  std::string GetCurrentPaneTitle() const;
  // Makes a pane current; FALSE for an id the manager does not hold.
  BOOL SetCurrentPane(int id);
  // The pop-up menu of the panes of kinds 1 and 3 at a point; the chosen pane's id, 0 when none.
  int TrackPaneMenu(int x, int y, const std::string& title) const;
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
  };
  std::vector<Pane> m_panes;
  int m_current = 0;
  int m_currentSide = kDockBottom;
  int m_secondSide = kDockBottom;
  bool m_secondShown = false;
};
