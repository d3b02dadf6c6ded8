#pragma once
// The option chain's two column lists, shared by its settings sheet and its wizard step: the offered fields on
// the left (those the column-title library names, less the chosen ones), the chosen columns on the right ending
// in a blank entry where a column added with nothing else selected goes, and the buttons that move between them.

#include <vector>

#include "modes/ModeMoveButtons.h"
#include "platform/ui/ListBox.h"

class CDialog;
class CDialogTemplate;

class COptionColumnLists {
 public:
  struct Rects {
    CRect offered;
    CRect chosen;
    CRect up;
    CRect down;
  };

  // The two lists' titles and the Add and Remove buttons in a page's template, at the given places.
  static void BuildLabels(CDialogTemplate& tpl, const Rects& titles, const CRect& add, const CRect& remove);
  // Creates both lists and the move buttons on the page (which holds the Add and Remove buttons).
  BOOL Create(CDialog* page, const Rects& rects);
  // The chosen list from stored field ids (those without a name are left out), then the offered list.
  void Load(const std::vector<UINT>& titleIds);
  // The chosen field ids in list order, without the blank entry.
  std::vector<UINT> ChosenIds() const;
  // The lists' and buttons' notifications; FALSE for any other command.
  BOOL OnCommand(WPARAM wParam);

  CListBox& Offered() { return m_offered; }
  CListBox& Chosen() { return m_chosen; }

 private:
  void FillOffered();
  bool IsChosen(const std::string& text) const;
  bool IsPlaceholder(int index) const;
  void EnableItem(int id, bool enable);
  void Focus(int id);
  void UpdateAddRemove();
  void UpdateMoveButtons();
  void OnAdd();
  void OnRemove();
  void OnMove(int step);

  CDialog* m_page = nullptr;
  CListBox m_offered;
  CListBox m_chosen;
  CModeMoveButtons m_move;
};
