#pragma once
// The bid/ask pane's two chart lists, shared by its settings sheet and its wizard step: the chart kinds not yet
// offered on the left, the charts the pane offers as tabs on the right in their order, each ticked when it is
// one of the selected ones, and the buttons that move charts between and within them.

#include <string>
#include <vector>

#include "modes/ModeMoveButtons.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"

class CDialog;

class CBidAskChartLists {
 public:
  struct Rects {
    CRect offered;
    CRect chosen;
    CRect up;
    CRect down;
  };

  // Creates both lists and the move buttons on the page (which holds the Add and Remove buttons).
  BOOL Create(CDialog* page, const Rects& rects);
  // The chosen list from stored chart kinds (a kind outside the ten, or a repeat, is dropped), ticked by the
  // selected ones; then the offered list.
  void Load(const std::vector<UINT>& charts, const std::vector<UINT>& selected);
  // The chosen kinds in list order, and the ticked ones among them.
  std::vector<UINT> ChartIDs() const;
  std::vector<UINT> SelectChartIDs() const;
  // The lists' and buttons' notifications; FALSE for any other command.
  BOOL OnCommand(WPARAM wParam);

  CListBox& Offered() { return m_offered; }
  CCheckListBox& Chosen() { return m_chosen; }
  // A chart kind's name: the pane's tab caption of its type.
  static std::string ChartName(UINT chart);

 private:
  bool IsChosen(const std::string& text) const;
  void FillOffered();
  void UpdateAddRemove();
  void UpdateMoveButtons();
  void OnAdd();
  void OnRemove();
  void OnMove(int step);

  CDialog* m_page = nullptr;
  CListBox m_offered;
  CCheckListBox m_chosen;
  CModeMoveButtons m_move;
};
