#pragma once
// The main frame's symbol box (control 5013): an edit line whose text is searched 500 ms after the last
// change, a drop-down list of the matching recent symbols and the search results (at most 50, then ">"), and
// the execute notification when the user presses Enter or picks a row. Picking ">" asks the owner for the
// search dialog before executing. Its drop-down button lists the symbols kept and the page numbers opened from
// it, narrowed by a text being typed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/SymbolBoxSearch.h"
#include "controls/SymbolListItemPainter.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ComboEdit.h"
#include "platform/ui/PopupList.h"

// Bars whose list is placed anew each time it shows while the bar floats: the main frame's symbol bars 7000
// and 6993 for every box, the mini trade quote dialog's bar 25281 for the frame's box. A box on a floating
// bar 7000 hides that bar when its edit loses the focus (except the symbol edit tool bar's box).
constexpr UINT kFloatingSymbolBarId = 7000;
constexpr UINT kFloatingSymbolBar2Id = 6993;
constexpr UINT kMiniTradeSymbolBarId = 25281;

class CNUXSymbolComboBox : public CComboEdit {
 public:
  CNUXSymbolComboBox() = default;
  ~CNUXSymbolComboBox() override;

  BOOL CreateSymbolBox(CWnd* parent, UINT id, const CRect& rect, CWnd* owner, CSymbolBoxSearch::Sources sources);
  // The system parameter RemRecentSymbol: typing pops the list up by itself only when it is set.
  void SetPopupWhileTyping(BOOL popup) { m_popupWhileTyping = popup != FALSE; }
  // The owner's search-requested flag, set when the user picks ">".
  void SetMoreRequestedHandler(std::function<void()> handler) { m_onMore = std::move(handler); }
  // The page numbers the owner opened from the box, most recent first: the list shows them after the symbols
  // (with a text being typed, those that begin with it).
  void SetTypedPagesSource(std::function<std::vector<std::string>()> source) { m_typedPages = std::move(source); }
  // The text of the ">" row (string 60560).
  void SetMoreText(const std::string& text) { m_moreText = text; }

  // Where the list's height lives between runs (the profile value "SymbolWindowHeight"); the default is the
  // program's recent-symbol manager. load answers -1 when nothing is kept.
  void SetListHeightStore(std::function<int()> load, std::function<void(int)> save);
  // The number of rows a first pop-up shows when there are more recent symbols (the tool bar sets 20).
  void SetDropDownItemCount(int count) { m_dropDownItems = count; }
  // The list's width; 0 takes the box's width.
  void SetDropDownWidth(int width) { m_dropDownWidth = width; }
  int GetDropDownWidth() const { return m_dropDownWidth; }

  CSymbolBoxSearch& Search() { return *m_search; }
  const CSymbolListItemPainter& Painter() const { return m_painter; }
  CSymbolBoxSearch::Family GetFamily() const { return m_family; }
  CPopupList& List() { return m_list; }
  void ShowList();
  void HideList();
  // The box lives on one of the floating bars above, so its list is sized anew at each pop-up.
  BOOL IsOnFloatingListBar() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  void OnEditChanged() override;
  int OnEditKey(UINT vk) override;
  // Escape closes an open list: it is the list's, not the frame's Escape chain (which goes back one page).
  BOOL ClaimsEditKey(UINT vk) override;
  void OnEditFocus(BOOL gained) override;
  void OnDropDown() override;

 protected:
  // The symbol edit tool bar's box uses the same face with its own family of rules.
  explicit CNUXSymbolComboBox(CSymbolBoxSearch::Family family) : m_family(family) {}
  // Called just before a chosen row or Enter executes the control.
  virtual void OnBeforeListExecute() {}

 private:
  void Refill();
  // Refills the list from the search and pops it up when the user is typing and something matches.
  void RefillWhileTyping();
  // The search's rows with the typed page numbers after the symbols (before a closing ">").
  std::vector<std::string> WithTypedPages(std::vector<std::string> items) const;
  void ChooseRow(int index);
  // Executes the control: the text is no longer one being typed.
  void ExecuteTyped();

  CSymbolBoxSearch::Family m_family = CSymbolBoxSearch::Family::Frame;
  std::unique_ptr<CSymbolBoxSearch> m_search;
  CSymbolListItemPainter m_painter;
  CPopupList m_list;
  std::function<std::vector<std::string>()> m_recentSymbols;
  std::function<std::vector<std::string>()> m_typedPages;
  std::function<int()> m_loadHeight;
  std::function<void(int)> m_saveHeight;
  int m_dropDownItems = 0;
  int m_dropDownWidth = 0;
  // The list's height was set once; later pop-ups keep the current height.
  bool m_sized = false;
  bool m_popupWhileTyping = false;
  std::function<void()> m_onMore;
  std::string m_moreText = ">";
  std::string m_savedText;
  // The user typed the edit's text since the box last executed it.
  bool m_textTyped = false;
};
