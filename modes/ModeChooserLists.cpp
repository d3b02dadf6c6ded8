/*
 * Moves names between a page's list of available entries and its check list of chosen ones. The
 * chosen list itself is the record of what is chosen and is searched on each query; button states
 * and moves go through a pair made anew for each call. Page and lists are held by reference and
 * must outlive this object.
 */
#include "modes/ModeChooserLists.h"

#include <algorithm>

#include "modes/ModeListEntries.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Dialog.h"

CModeChooserLists::CModeChooserLists(CDialog& page, CListBox& available, CCheckListBox& chosen, ButtonIds buttons,
                                     InsertWhenNone where)
    : m_page(page), m_available(available), m_chosen(chosen), m_buttons(buttons), m_where(where) {}

CModeChooserPair CModeChooserLists::Pair() const {
  const ModeChooserIds ids{m_available.GetDlgCtrlID(), m_chosen.GetDlgCtrlID(), m_buttons.add,
                           m_buttons.remove,           m_buttons.up,            m_buttons.down};
  return CModeChooserPair(&m_page, ids, TRUE);
}

bool CModeChooserLists::IsChosen(const std::string& name) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (EqualsNoCase(m_chosen.GetText(i), name)) return true;
  return false;
}

void CModeChooserLists::PruneAvailable() {
  // Runs backwards because a deletion shifts the later entries down, and a forward walk would skip
  // one.
  for (int i = m_available.GetCount() - 1; i >= 0; --i)
    if (IsChosen(m_available.GetText(i))) m_available.DeleteString(i);
}

void CModeChooserLists::UpdateMoveButtons() { Pair().UpdateMoveButtons(m_chosen.GetCurSel()); }

void CModeChooserLists::UpdateAddRemove() { Pair().UpdateAddRemove(); }

void CModeChooserLists::OnAvailableSelected() {
  // Without a selection Add is enabled, and pressing it then brings the message from
  // NeedsSelection.
  const bool there = m_available.GetCurSel() >= 0 && IsChosen(m_available.GetText(m_available.GetCurSel()));
  if (there) Pair().RefuseAdd();
  else Pair().Enable(m_buttons.add, TRUE);
}

BOOL CModeChooserLists::NeedsSelection(const CListBox& list) const { return !ListHasSelection(&m_page, list); }

BOOL CModeChooserLists::Add() {
  if (NeedsSelection(m_available)) return FALSE;
  const int from = m_available.GetCurSel();
  const std::string name = m_available.GetText(from);
  if (IsChosen(name)) {
    Pair().RefuseAdd();
    return FALSE;
  }
  Pair().MoveToChosen(from, name, m_where == InsertWhenNone::kTop ? TRUE : FALSE);
  OnAvailableSelected();
  UpdateAddRemove();
  return TRUE;
}

// The name is not put back into the available list here; that is left to the caller.
std::string CModeChooserLists::RemoveSelected() {
  if (NeedsSelection(m_chosen)) return std::string();
  const int from = m_chosen.GetCurSel();
  // Copied before the delete, after which this index may hold another entry.
  std::string name = m_chosen.GetText(from);
  DeleteListEntry(m_chosen, from);
  UpdateMoveButtons();
  return name;
}

void CModeChooserLists::Move(int step) { Pair().Move(step); }
