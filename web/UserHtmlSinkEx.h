#pragma once
// CUserHtmlSinkEx: the user pane's HTML view on a warrant page, laid out as a narrow side panel: a title row
// with a collapse button over a shortcut bar whose items switch between up to three web pages (all in the
// view's one HTML control) and a panel of the user's symbol lists. A chosen list sends its symbols of the
// page's market to the page window as the pane list; the button folds the whole pane to a 16-pixel strip and
// back. The page's filters ("WarrantSearch") are kept per page in the pane's settings.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "platform/ui/TwoStateButton.h"
#include "web/ShortCutBar.h"
#include "web/ShortCutBarTaskPanel.h"
#include "web/UserHtmlSink.h"

class CShortcutBarItem;
class CSymbolTableMgr;
class CTaskPanelItem;
class CToolTipCtrl;

class CUserHtmlSinkEx : public CUserHtmlSink {
  DECLARE_DYNCREATE(CUserHtmlSinkEx, CUserHtmlSink)
  CUserHtmlSinkEx();
  explicit CUserHtmlSinkEx(BOOL hongKong);
  ~CUserHtmlSinkEx() override;

  BOOL IsHongKong() const { return m_bHongKong; }
  // The page rule's item list ("number_link" entries joined by ","): a server page's number 0, 1 or 2 makes
  // item 25220, 25224 or 25225, any other link the list item 25221; then the bar's items are built.
  void SetPanelItems(const std::string& text) override;
  // The link of a shortcut item; empty for one the list does not hold.
  std::string GetItemAddress(int item) const override;
  // The link the pane opens: its chosen item's.
  std::string GetActiveItemLink() const;
  const std::map<int, std::string>& GetItemLinks() const { return m_mapItemLink; }
  // The key of the shortcut item's page in the filters: the query of its link (after the first "?"); empty when
  // the item has no link or the link no query.
  std::string GetItemFilterKey(int item) const;

  // The warrant filters ("key?parameters" entries joined by ";"): the parameters of the page of a key, the last
  // entry holding the key winning; empty without one.
  static std::string ReadPageFilter(const std::string& filter, const std::string& key);
  // The filters with the page's parameters replaced by value, or "key?value" added when no entry has the key.
  // An entry that holds the key but no "?" names no parameters: it is kept as it is, and the value added.
  static std::string WritePageFilter(const std::string& filter, const std::string& key, const std::string& value);

  // The page's "WarrantSearch" value: the filter of the page of the pane's chosen item, kept in the pane's
  // settings.
  void GetHostValue(const std::string& name, std::string& out) override;
  void SetHostValue(const std::string& name, const std::string& value) override;

  // The ids of the list's symbols of the page's market (Taiwan: type 1, sub-type 2; Hong Kong: 16 and 204),
  // joined by ","; empty for none or without the symbol table.
  std::string FilterListSymbols(const std::vector<std::string>& ids) const;
  // Chooses a bar item as a click does (its window shown, the bar laid out).
  void SelectItem(CShortcutBarItem* item);
  // Folds the pane to its strip or gives it back its width (command 25222).
  void OnCollapse();

  CShortCutBar& GetBar() { return m_wndBar; }
  CShortCutBarTaskPanel& GetPanel() { return m_wndPanel; }
  CKVTwoStateBtn& GetCollapseButton() { return m_btnCollapse; }
  const std::string& GetCollapseTip() const { return m_collapseTip; }
  const CRect& GetTitleRect() const { return m_rcTitle; }
  // The symbol ids last sent to the page, by their position.
  const std::map<std::string, int>& GetShownSymbols() const { return m_mapShownSymbols; }
  // The side panel into a DC at its origin, as the pane prints.
  void DrawToDC(CDC* dc, int scale) override;
  // The panel's picture into a DC whose origin is the panel's top-left corner.
  void DrawPanelTo(CDC* dc, int scale);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  CWnd* MakeCtrlParent() override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void ResizeHtmlCtrl(int cx, int cy) override;

 private:
  void BuildItems();
  void FillLists();
  void AddListGroup();
  LRESULT OnTaskPanelNotify(WPARAM code, CTaskPanelItem* item);
  LRESULT OnShortcutBarNotify(WPARAM code, LPARAM parameter);
  LRESULT OnListNotice(int type, const void* record);
  BOOL ListsChanged() const;
  BOOL ShownListChanged() const;
  // The list's ids of the page's market; FALSE when the list cannot be read.
  BOOL ReadListSymbols(int index, std::vector<std::string>& kept) const;
  void ResendSelectedList();
  void UpdateCollapseButton(int collapsed);
  void Layout(const CRect& client);
  void DrawPanel(CDC& dc, const CRect& client);
  void OnColorsChangedEx();
  void ResetSinkFont();

  BOOL m_bHongKong = FALSE;
  CShortCutBar m_wndBar;
  CShortCutBarTaskPanel m_wndPanel;
  CKVTwoStateBtn m_btnCollapse;
  std::unique_ptr<CToolTipCtrl> m_pToolTip;
  std::string m_collapseTip;
  CRect m_rcTitle;
  std::map<int, std::string> m_mapItemLink;
  // The item ids in the order the list gave them.
  std::vector<int> m_itemOrder;
  std::vector<SymbolListInfo> m_lists;
  std::map<std::string, int> m_mapListIndex;
  std::map<std::string, int> m_mapShownSymbols;
  CKVSymbolListMgr* m_pListMgr = nullptr;
  CSymbolTableMgr* m_pSymbolTable = nullptr;
};
