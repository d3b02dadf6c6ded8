#pragma once
// The chooser pair of the settings pages whose entries are known by name: a list of what may still be chosen
// beside a check list of the chosen entries in their order (checked: switched on), with add, remove, move-up and
// move-down buttons. A name is chosen once (case ignored); the buttons, moves and the add itself are the mode
// pages' one chooser pair's (CModeChooserPair); what the available list holds is the page's.

#include <string>

#include "modes/ModeChooserPair.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/ListBox.h"

class CDialog;

class CModeChooserLists {
 public:
  struct ButtonIds {
    int add;
    int remove;
    int up;
    int down;
  };
  // Where an added entry goes when nothing is chosen selected.
  enum class InsertWhenNone { kTop, kEnd };

  CModeChooserLists(CDialog& page, CListBox& available, CCheckListBox& chosen, ButtonIds buttons, InsertWhenNone where);

  // Whether a chosen entry carries the name (case ignored).
  bool IsChosen(const std::string& name) const;
  // Deletes every available entry whose name is chosen.
  void PruneAvailable();
  // Move buttons for the chosen selection; Remove with the chosen count (the focus to Add when none is left).
  void UpdateMoveButtons();
  // Add while anything is available (else the focus to Remove), Remove while anything is chosen.
  void UpdateAddRemove();
  // Selection change in the available list: an entry already chosen sends the focus to Remove and disables Add.
  void OnAvailableSelected();
  // Message 43500 and TRUE when the list has no selection.
  BOOL NeedsSelection(const CListBox& list) const;

  // The selected available entry into the chosen list after its selection, checked and selected; FALSE when
  // nothing was added (no selection, or the name is chosen already).
  BOOL Add();
  // Deletes the selected chosen entry and returns its name; the entry at its index (the new last one) becomes the
  // selection. Empty and nothing changed without a selection.
  std::string RemoveSelected();
  // The selected chosen entry one place up (-1) or down (1), with its item data and check mark.
  void Move(int step);

 private:
  // The pair over this page's two lists, by their control ids (known once the page's controls exist).
  CModeChooserPair Pair() const;

  CDialog& m_page;
  CListBox& m_available;
  CCheckListBox& m_chosen;
  ButtonIds m_buttons;
  InsertWhenNone m_where;
};
