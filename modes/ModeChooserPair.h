#pragma once
// The chooser pair of the mode pages: a list of available entries beside a check list of the chosen ones, in
// order, with add, remove, move-up and move-down buttons. This holds what the pages share: which buttons are on
// where the focus goes, the moves, and the check of a command without a selection. What an add or a remove does
// differs by page and stays with the page. Entries carry the page's record pointers as item data.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CCheckListBox;
class CDialog;
class CListBox;
class CWnd;

struct ModeChooserIds {
  int available;
  int chosen;
  int add;
  int remove;
  int up;
  int down;
};

class CModeChooserPair {
 public:
  // messageWithoutSelection: a command without its selection shows message 43500 (else it does nothing).
  CModeChooserPair(CDialog* page, const ModeChooserIds& ids, BOOL messageWithoutSelection);

  CListBox* Available() const;
  CCheckListBox* Chosen() const;
  const ModeChooserIds& Ids() const { return m_ids; }

  // The selection a command needs, or -1 after the message (when the page shows one).
  int NeedSelection(CListBox* list) const;
  // The move buttons for a position of the chosen list; remove follows whether it has entries.
  void UpdateMoveButtons(int position) const;
  // Add follows whether anything is available, remove whether anything is chosen; the focus leaves the one
  // that goes off.
  void UpdateAddRemove() const;
  // Up (-1) or down (+1): the selected chosen entry changes places with its neighbour, text, record and check
  // together, and stays selected. Nothing for the first going up or the last going down.
  void Move(int step) const;
  // The available entry moves into the chosen list with the text, its record kept: after the selected chosen
  // entry (without one at the end, or at the top when asked), checked and selected; the available list selects
  // the entry now at its place, or the one before when it was the last. The chosen position.
  int MoveToChosen(int from, const std::string& text, BOOL topWhenNone = FALSE) const;
  // Add goes off with the focus on remove (the entry is chosen already).
  void RefuseAdd() const;
  void Enable(int id, BOOL enable) const;
  void Focus(int id) const;

  // The pair's commands: add (its button or a double click in the available list), remove, the moves, and a
  // choice in either list (the chosen list's updates the move buttons, the available list's calls
  // availableSelected when given). TRUE when the command was one of them.
  BOOL OnCommand(int id, int code, const std::function<void()>& add, const std::function<void()>& remove,
                 const std::function<void()>& availableSelected) const;

  // The first chosen entry whose text is exactly, or begins with, the text; -1 when none.
  int FindChosenExact(const std::string& text) const;
  int FindChosenPrefix(const std::string& text) const;

 private:
  CDialog* m_page;
  ModeChooserIds m_ids;
  BOOL m_bMessage;
};
