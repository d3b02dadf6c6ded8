#pragma once
// The two lists of the wizard steps that choose entries into an ordered list (the tick rotation, the quote
// table's groups): the states of their Add, Remove, Up and Down buttons, as every such step keeps them.

#include <string>
#include <vector>

class CCheckListBox;
class CDialog;
class CListBox;
class CWnd;

// Up and Down by the chosen list's selection (neither outside the list, no Up on the first, no Down on the
// last); Remove while the chosen list has entries, else the focus goes to Add and Remove is disabled.
void UpdateWizardMoveButtons(CDialog* page, const CListBox& chosen, CWnd& up, CWnd& down, int index, int addId,
                             int removeId);
// Add while entries are offered (else the focus goes to Remove), Remove while some are chosen (else the focus
// goes to Add).
void UpdateWizardAddRemoveButtons(CDialog* page, const CListBox& offered, const CListBox& chosen, int addId,
                                  int removeId);
// The texts of a list's entries in order, and the ticks (1 or 0) of a check list's.
std::vector<std::string> WizardListTexts(const CListBox& list);
std::vector<int> WizardListTicks(const CCheckListBox& list);
