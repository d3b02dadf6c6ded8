#pragma once
// CNewsPaneWnd: the pane of mode 11. It keeps one news array over the news store, filtered by its settings
// (providers, categories, the symbols of a watch list), refreshed when the store changes and extended as each
// headline arrives, and lists it newest first: a title line, then one row per headline with its time, its
// provider and its text, shaded in turn; the wheel and the keys move through the list.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "pages/panes/PaneWnd.h"

class CNewsArray;
class CNewsCriteria;
class CNewsModeData;
class CStockList;
class CToolTipCtrl;

class CNewsPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CNewsPaneWnd, CPaneWnd)
  CNewsPaneWnd();
  ~CNewsPaneWnd() override;

  // Start-up: the pane takes mode 11's row of the pane classes.
  static bool Register();

  CNewsModeData* GetNewsModeData() const;
  CNewsArray* GetNewsArray() const { return m_newsArray.get(); }
  // The first row shown and the selected row (-1: none), as indexes of the news array.
  int GetTopIndex() const { return m_top; }
  int GetSelectedIndex() const { return m_selected; }
  int GetVisibleRows() const;
  // The rectangle of the row that shows item index; empty when it is not on the screen.
  CRect GetRowRect(int index);

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  void ApplySettings() override;

  // The criteria of the pane's settings over the store's tables; a provider filter naming no provider of the
  // store is switched off and saved so.
  void BuildCriteria(CNewsCriteria& criteria);
  // A new array filled by the settings into target; FALSE without a store.
  BOOL RebuildNewsArray(std::unique_ptr<CNewsArray>& target);
  BOOL RefreshNewsArray();
  void RebuildWatchList();
  // Type 1 shows the selected headline's story in the main frame's news detail bar; FALSE without a bar, a
  // selection or in another type.
  BOOL ShowInNewsBar();
  // The headline whose story the pane last handed the bar (all zero for none).
  const HQNewsHeadline& GetShownRecord() const { return m_shown; }
  // The headline tips: the row's headline, at most 80 characters.
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The pane's context menu (NewsPaneMenu.cpp): the title switch, the font sizes, the page reload, the
  // marquee's speeds and the settings, then the page's and the pane set's items.
  std::unique_ptr<CMenu> BuildNewsMenu() const;
  // The menu commands' states: the title switch is checked while the title shows, and off and unavailable in
  // the marquee; the speeds are never chosen here and only the marquee's speed is checked. FALSE for a
  // command of the pane base.
  BOOL OnUpdateNewsCommand(CCmdUI& cmdUI);

 protected:
  void OnPaneContextMenu(CPoint screen) override;
  // A right click in the pane opens the pane's own menu, as the context-menu key does.
  void OnRButtonUp(UINT flags, CPoint point) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnDataNotify(WPARAM type, LPARAM payload);
  void Reload();
  BOOL TakeListID(WPARAM listId, LPARAM text);
  // The news filter of the pane: criteria, watch symbols and category codes as the settings make them.
  void BuildFilter(CNewsCriteria& criteria, std::vector<std::string>& watch, std::vector<std::string>& categories);
  CFontRef ListFont();
  int RowHeight();
  int TitleHeight();
  void ScrollTo(int top);
  std::string ProviderName(const std::string& code) const;

  std::unique_ptr<CNewsArray> m_newsArray;
  CStockList* m_watchList = nullptr;
  std::map<std::string, std::string> m_providerNames;
  HQNewsHeadline m_shown{};
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  int m_top = 0;
  int m_selected = -1;
};
