#pragma once
// The signal pane's tab strip: a tab of all sources, then one numbered tab per source when there are two or
// more. Its menu and tips name each tab's source as the pane captions it.

#include <functional>
#include <string>

#include "controls/RoraraTabCtrl.h"

class CSignalTab : public CRoraraTabCtrl {
 public:
  // The text the pane gives a tab (its source's caption); FALSE when it has none.
  using TabTextSource = std::function<BOOL(int tab, std::string& text)>;
  void SetTabTextSource(TabTextSource source) { m_tabText = std::move(source); }

  // Tab 0 (string 47331), then " 1 " ... " n " for n > 1 sources; tab 0 selected without telling the owner.
  void RebuildTabs(int sourceCount);
  std::string GetMenuText(int index) const override;
  // The tip of a tab: its source's caption.
  std::string GetTabTip(int index) const;

 private:
  TabTextSource m_tabText;
};
