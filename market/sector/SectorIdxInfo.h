#pragma once
// CSectorIdxInfo: an index-information view of the sector pane, the members of one sector with live quotes in a
// grid whose columns the view type chooses on the tab strip below it, with a flat scroll bar while not all rows
// fit. The lower view (this class) lists the peers of the upper view's active member: their quotes, bid and ask,
// or ratios. CSectorIdxInfoFI, the upper view, lists the members of the sector the pane has selected (or the
// scatter view picked) by change rate or by weight. Each keeps its active member, first row and sort in the pane's
// settings: the upper view in entry 1 of their arrays, the lower one in entry 2.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/ui/Wnd.h"

class CDC;
class CFieldTextMap;
class CFlatScrollbar;
class CQuoteDataBuf;
class CRelatedSymbols;
class CSectorCSTab;
class CSectorIdxInfoGrid;
class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;
class CStockList;

class CSectorIdxInfo : public CWnd {
  DECLARE_DYNCREATE(CSectorIdxInfo, CWnd)
  CSectorIdxInfo();
  ~CSectorIdxInfo() override;

  BOOL Create(CWnd* parent, UINT id);
  CSectorPaneWnd* GetPane() const;
  CSectorModeData* GetModeData() const;
  CSectorIdxInfoGrid* GetGrid() const { return m_grid.get(); }
  CSectorCSTab* GetTabs() const { return m_tabs.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  const std::vector<std::string>& GetMembers() const { return m_members; }
  int GetType() const { return m_type; }
  BOOL IsLoaded() const { return m_loaded; }
  int GetTopRow() const { return m_topRow; }
  int GetSelectedRow() const { return m_selectedRow; }
  // The rows the grid shows at once, the tab strip left out.
  int GetVisibleRows() const;
  // More members than rows: the scroll bar stands at the right.
  BOOL NeedsScrollBar() const;

  // TRUE fills the view from the sector it follows; FALSE empties it.
  virtual void Activate(BOOL active);
  virtual void OnDataNotify(int type, const void* payload);
  // The pane's reload: the members' quotes are asked again.
  void OnReload();
  void OnColorsChanged();
  // The view and its grid repainted whole.
  void RepaintAll();
  // The font changed: the rows' height, the columns' widths and the scroll bar are worked out again.
  void Relayout();
  // The quotes of the members are followed or not (the page shown or hidden).
  void SetQuotesActive(BOOL active);
  void SetType(int type);
  void ShowTabs(BOOL shown);
  void SetShowHeader(BOOL shown);
  void SetShowUpDownSign(BOOL shown);
  // The sector changed: the view starts again at its first member.
  void ResetSelection();
  // A member picked elsewhere (the scatter view) becomes the active member.
  void SelectMember(const std::string& symbol);
  // The active member's key: the stored one when it is a member, else the first member's.
  virtual CStockKey* GetActiveKey();
  virtual void SetActiveSymbol(const std::string& symbol);
  virtual void OnActiveSymbolChanged(const std::string& symbol);
  // The grid's sort column and state, kept with the page by the column's field.
  virtual void SaveSort(int fieldId, int state);
  void SaveScreenStart(int topRow);
  // Draws the grid, and the scroll bar and tab strip while shown, into a printer's DC at scale.
  void Print(CDC* dc, int scale);

  // The widths of the columns in the room available: widened to share what is left, or columns dropped from the
  // right (at most all but two) until they fit; the second of two left takes the rest, never below 0.
  static std::vector<int> FitWidths(std::vector<int> widths, int available);

  // A member's weight in the sectors its V1 names, in 1/10000 %: its stock value against their day volume
  // (CRelatedSymbols::Ratio; each of them must have traded, a type-16 member reckoned in the last one's trading
  // unit); kMissingInt when it cannot be made or the view keeps no related list.
  int CalcMemberWeight(const CStockKey* key) const;
  // The list of the sectors the members' V1 names, with their quotes (the upper view's); NULL without one.
  CStockList* GetRelatedList() const;

  // The quote fields of a type's columns and their title texts' ids.
  virtual std::vector<int> GetColumnFields(int type) const;
  virtual std::vector<UINT> GetColumnTitles(int type) const;

 protected:
  virtual BOOL IsUpperView() const { return FALSE; }
  // The entry of the settings' arrays this view keeps its state in: the lower view's type 0 shares the upper's.
  int GetEntry() const;
  // The tab of a type: the upper view's tabs are its types 0 and 1, the lower view's its types 1 to 3.
  int TabOfType(int type) const;
  // The sector (or member) whose members are listed, and the data-base item naming them.
  CStockKey* GetSectorKey();
  int GetMembersItem() const;
  // A tab was chosen: the view takes its type, and the settings keep it.
  void OnTabChanged();
  // The active member before the last change.
  const std::string& GetPrevious() const { return m_current; }

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  int m_type = 0;

 private:
  void Init();
  void LoadMembers(CStockKey* sector);
  void ReloadMembers();
  void Reload(BOOL refreshQuotes);
  void CreateQuoteBuffer();
  // The upper view's list of the members' sectors, whose volume their weights are reckoned against.
  void BuildRelatedList();
  // The weight goes to the member's field 159 (text "%.2f" in %, "--" when none), where the grid reads it.
  void StoreMemberWeight(CStockKey* key);
  void StoreMemberWeights();
  void ApplyColumns();
  void RestoreActiveSymbol();
  void RestoreSort();
  // Sorts again by the column of the field sorted last (the first column, unsorted, when it is not shown).
  void ResortKeepingState();
  void FitColumns();
  void LayoutChildren();
  void ClampTopRow();
  void SyncGridToScroll();
  void OnVScroll(UINT code, int position);
  // The member at the selected row goes to the linked panes (open: with its page) and becomes the active one.
  void AnnounceSelected(BOOL open);
  // The selection follows the member the grid selected after it sorted or moved its rows.
  void FollowGridSelection();
  void UpdateMemberRow(CStockKey* key);
  // A notice of the members' sectors: a quote of one renews every member's weight.
  void TakeRelatedNotify(int type, const void* payload);
  int MemberIndex(const std::string& id) const;
  // A member's text in a column, as the grid shows it.
  std::string CellText(size_t member, int field) const;

  std::unique_ptr<CSectorIdxInfoGrid> m_grid;
  std::unique_ptr<CSectorCSTab> m_tabs;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  // The widest text each field's cells have shown since the last layout.
  std::unique_ptr<CFieldTextMap> m_textMap;
  mutable CStockkeyPoolMgr m_pool;
  std::unique_ptr<CQuoteDataBuf> m_buffer;
  std::unique_ptr<CRelatedSymbols> m_related;
  std::vector<std::string> m_members;
  std::map<std::string, int> m_memberIndex;
  std::vector<int> m_fields;
  std::map<std::string, std::string> m_memberCache;
  int m_quoteListId = 0;
  int m_topRow = 0;
  int m_selectedRow = 0;
  int m_sortFieldId = -1;
  std::string m_current;
  BOOL m_loaded = FALSE;
  BOOL m_showTabs = FALSE;
  BOOL m_showHeader = TRUE;
  BOOL m_showUpDownSign = TRUE;
  // Quotes since the last check may have widened a column: timer 1 looks again.
  BOOL m_dirty = TRUE;
  int m_tickCount = 0;
};

class CSectorIdxInfoFI : public CSectorIdxInfo {
  DECLARE_DYNCREATE(CSectorIdxInfoFI, CSectorIdxInfo)

 protected:
  BOOL IsUpperView() const override { return TRUE; }
};
