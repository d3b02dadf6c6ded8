#pragma once
// One request queued for the market-if-touched engine's worker (MIT_ACTION_*): the handles of an addition (one
// reference taken on each), the keys of a removal, the "account|product" text of a query.

#include <string>
#include <vector>

class CRefTask;

class CAction {
 public:
  explicit CAction(int kind) : m_nKind(kind) {}
  int m_nKind;
  std::vector<std::string> m_arKeys;
  std::vector<CRefTask*> m_arTasks;  // the references are the worker's to keep or give back
  std::vector<std::string> m_arArgs;
};
