#pragma once
// The list boxes of the modes' chooser pages (offered entries beside the chosen ones): moving an entry with
// what it carries, and the message of a command that needs a selection.

#include "platform/core/WinTypes.h"

class CListBox;
class CWnd;

// Moves the entry at `from` to `to` with its text, item data and (in a check list) its check, and selects it;
// the new index, or -1 when either index is outside the list.
int MoveListEntry(CListBox& list, int from, int to);
// Deletes the entry at `at` and selects the one now at its place, or the one before when it was the last (none in
// an emptied list).
void DeleteListEntry(CListBox& list, int at);
// TRUE when the list has a selection; otherwise FALSE after the no-selection message over the page.
BOOL ListHasSelection(CWnd* page, const CListBox& list);
