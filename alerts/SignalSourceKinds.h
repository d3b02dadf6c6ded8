#pragma once
// What the pane knows of the alert groups of the signal sources: per group (at most the three markets Taiwan,
// Hong Kong and mainland China, in that order) the feed's base records of that market's sources, each with the
// kind of signal it raises (0 a rise, 1 a fall, 2 neither). A source's signals are drawn in the colour of its kind.

#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"

class CSignalSourceKinds {
 public:
  // The groups of the symbol-list manager (none without one); their records stay empty until Load.
  explicit CSignalSourceKinds(const CKVSymbolListMgr* lists);
  // Fetches each group's records from the manager's base records of its market.
  void Load(const CKVSymbolListMgr* lists);
  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  // The kind of a source: the first record of each group naming it, a later group's replacing an earlier one's;
  // -1 when no group names it.
  int GetKind(const std::string& sourceId) const;
  // The colour index of a source's signals: rising 28 for kind 0, falling 29 for kind 1, else neutral 27.
  int GetColor(const std::string& sourceId) const;

 private:
  std::vector<std::vector<AlertBaseAttr>> m_groups;
};
