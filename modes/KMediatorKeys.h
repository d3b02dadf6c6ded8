#pragma once
// The sub-chart page's indicator editors as data: every key the page dispatches on, the indicator the catalogue
// holds at that key and the kind of editor that sets the sub chart's controls up for it. A key is the family
// number followed by the entry number, both counted from 1, in decimal digits: family 1, entry 30 is 130. The
// slots' labels, ranges, defaults and decimals are the indicator's parameter rows (CKIndicatorParamRows), the
// line switches' captions the chart's line labels; a key missing here (family 5's entries 35 to 39) has no
// editor, and choosing it leaves the controls as they were.

#include <span>

enum class KEditorKind {
  NoParameters,  // every slot, line switch and the text group hidden
  Parameters,    // one slot per parameter row
  SignalLines,   // three slots and the fourth line's switch, the four line flags shown
  VolumeLines,   // four slots without labels, each with its line switch
  Text,          // the text group: a symbol (editable) or a code of an information table (read-only)
};

struct KMediatorKey {
  int key;
  int indicatorId;
  KEditorKind kind;
};

// The keys in family and entry order.
std::span<const KMediatorKey> KMediatorKeys();
// The row of a key; null for a key without an editor.
const KMediatorKey* FindKMediatorKey(int key);
// The key of a family number and an entry number (both from 1).
int MakeKMediatorKey(int familyNumber, int entryNumber);
