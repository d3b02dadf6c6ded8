#pragma once
// CNewsPaneWnd: the pane of mode 11. It keeps one news array over the news store, filtered by its settings
// (providers, categories, the symbols of a watch list), refreshed when the store changes and extended as each
// headline arrives, and lists it newest first in its headline list (CNewsTitleWnd with its CNewsGrid), to which
// it hands its keys and wheel. The headline list and the story view below it live in the pane's split window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "pages/panes/NewsPrintHandOff.h"
#include "pages/panes/PaneWnd.h"

class CMarqNews;
class CNewsArray;
class CNewsDetailWnd;
class CNewsCriteria;
class CNewsGrid;
class CNewsModeData;
class CNewsPrintJob;
class CNewsSplitWnd;
class CNewsTitleWnd;
struct CRuntimeClass;
class CStockList;
class CToolTipCtrl;

class CNewsPaneWnd : public CPaneWnd, public INewsPrintHandOff {
  DECLARE_DYNCREATE(CNewsPaneWnd, CPaneWnd)
  CNewsPaneWnd();
  ~CNewsPaneWnd() override;

  // Start-up: the pane takes mode 11's row of the pane classes.
  static bool Register();

  CNewsModeData* GetNewsModeData() const;
  CNewsArray* GetNewsArray() const { return m_newsArray.get(); }
  CNewsSplitWnd* GetSplitWnd() const { return m_split.get(); }
  // The marquee of type 3 (child 9082), made with the pane.
  CMarqNews* GetMarquee() const { return m_marquee.get(); }
  // The headline list, the split window's first pane (null before the pane is built).
  CNewsTitleWnd* GetTitleWnd() const;
  // The classes of the split window's panes: 0 the headline list, 1 the story view (null until a story view
  // class is registered under its name). A pane's classes may be given before it is built.
  const CRuntimeClass* GetChildClass(int index) const;
  void SetChildClass(int index, const CRuntimeClass* cls);
  CNewsGrid* GetGrid() const;
  // The first row shown and the selected row, as indexes of the news array (the headline grid's).
  int GetTopIndex() const;
  int GetSelectedIndex() const;
  int GetVisibleRows() const;
  // The rectangle (pane coordinates) of the row that shows item index; empty when it is not on the screen.
  CRect GetRowRect(int index);

  void InitialUpdate() override;
  void OnDraw(CDC* dc) override;
  // Printing (NewsPanePrint.cpp). Drawn: the headline list and the story view as they show, or the marquee.
  void PrintContent(CDC* dc, int scale) override;
  // Through the browser: the headline table and the shown story as one document (the page view's print of an
  // active news pane); done (may be empty) says whether the file was written.
  void PrintNews() override;
  BOOL PrintNewsTo(std::function<void(BOOL written)> done);
  std::string BuildPrintHtml() const;
  // Copies the story's selected text; FALSE without a story view or a selection.
  BOOL CopySelection();
  void ApplySettings() override;
  // A hidden page pauses the marquee; a suspended pane holds its strip.
  void OnViewShow(BOOL shown) override;
  void OnSuspend(BOOL suspend) override;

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
  // Hands a headline and the links of its symbols to the main frame's news detail bar, which fetches and shows
  // its story; FALSE without a bar.
  BOOL ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& symbolLinks);
  // The story of an item in the pane's own story view (type 2); force replaces a pinned story. FALSE while the
  // pane has no story view.
  BOOL ShowStory(int index, BOOL force);
  // The split window's story view, or null.
  CNewsDetailWnd* GetStoryView() const;
  // Shows or hides the story view of type 2 (the setting is kept in the mode data); FALSE without settings.
  BOOL SetShowDetailWnd(int show);
  // The presentation of the settings: the headline list alone, or with the story view below it, or the marquee.
  void ApplyType();
  // The marquee runs in type 3 only and is paused in types 1 and 2.
  void UpdateMarqueeState();
  // The focus mark of the story view's title bar.
  void SetStoryViewFocusMark(int mark) { m_storyFocusMark = mark; }
  int GetStoryViewFocusMark() const { return m_storyFocusMark; }
  void RepaintStoryViewTitle();
  // The children FocusChild can give the focus to.
  static constexpr int kFocusHeadlineList = 1;
  static constexpr int kFocusStoryView = 4;
  // Gives the focus to one of the pane's children (4: the story view); FALSE when it has no such child.
  BOOL FocusChild(int child);
  // The headline whose story the pane last handed the bar (all zero for none).
  const HQNewsHeadline& GetShownRecord() const { return m_shown; }
  // The headline tips: the row's date, time and headline, at most 80 characters.
  CToolTipCtrl* GetToolTip() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The pane's context menu (NewsPaneMenu.cpp): the title switch, the font sizes, the page reload, the
  // marquee's speeds and the settings, then the page's and the pane set's items.
  std::unique_ptr<CMenu> BuildNewsMenu() const;
  // The menu commands' states: the title switch is checked while the title shows, and off and unavailable in
  // the marquee; the speeds are never chosen here and only the marquee's speed is checked. FALSE for a
  // command of the pane base.
  BOOL OnUpdateNewsCommand(CCmdUI& cmdUI);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaneContextMenu(CPoint screen) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  // The focus goes on to the headline list, which takes the keys.
  void OnSetFocus(CWnd* oldWnd) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnDataNotify(WPARAM type, LPARAM payload);
  void Reload();
  BOOL TakeListID(WPARAM listId, LPARAM text);
  // The news filter of the pane: criteria, watch symbols and category codes as the settings make them.
  void BuildFilter(CNewsCriteria& criteria, std::vector<std::string>& watch, std::vector<std::string>& categories);
  // The list follows a replaced array; visibleChanged when the rows on screen show other items.
  void ListArrayChanged(BOOL visibleChanged);
  BOOL VisibleItemsDiffer(const CNewsArray& fresh) const;
  // The split window's panes as the settings arrange them; FALSE leaves the pane unbuilt.
  BOOL CreateLayout();

  std::unique_ptr<CNewsArray> m_newsArray;
  CStockList* m_watchList = nullptr;
  HQNewsHeadline m_shown{};
  std::string m_shownLinks;
  const CRuntimeClass* m_childClasses[2] = {nullptr, nullptr};
  std::unique_ptr<CNewsSplitWnd> m_split;
  std::unique_ptr<CMarqNews> m_marquee;
  std::unique_ptr<CNewsPrintJob> m_printJob;
  int m_storyFocusMark = 0;
};
