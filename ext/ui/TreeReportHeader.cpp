/*
 * Turns a flat array of heading nodes into bands of captions over runs of columns. The parent
 * pointers are first resolved to indexes and child lists, then the leaves are counted against the
 * columns, and last each group under the root becomes one band. The control is touched only after
 * all checks have passed, so a failure leaves its heading alone.
 */
#include "ext/ui/TreeReportHeader.h"

#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/ui/KvtReportCtrl.h"

namespace {

// The index of a node's parent in the tree; -1 for none or for a parent that does not come before it.
int ParentIndex(const TreeReportHeaderField* tree, int node) {
  // Parents are matched by address, so they must point into this same array. Searching only
  // earlier nodes also rules out cycles, which keeps the recursion in CollectLeaves finite.
  for (int p = 0; p < node; ++p)
    if (tree[node].parent == &tree[p]) return p;
  return -1;
}

// The leaves under a node, depth first, appended to leaves.
void CollectLeaves(const std::vector<std::vector<int>>& children, int node, std::vector<int>& leaves) {
  if (children[static_cast<size_t>(node)].empty()) {
    leaves.push_back(node);
    return;
  }
  for (int child : children[static_cast<size_t>(node)]) CollectLeaves(children, child, leaves);
}

}  // namespace

BOOL CTreeReportHeader::InitTreeReportHeader(const TreeReportHeaderField* tree, int treeCount,
                                             const VeskaFieldReport* columns, int columnCount) {
  if (GetControl() == nullptr || tree == nullptr || columns == nullptr || treeCount < 1 || tree[0].parent != nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTreeReportHeader::InitTreeReportHeader: no control, tree or root (%d nodes)",
              treeCount);
    return FALSE;
  }
  std::vector<std::vector<int>> children(static_cast<size_t>(treeCount));
  // Node 0 is the root and is skipped. Children are appended in array order, which fixes the left
  // to right order of the columns.
  for (int node = 1; node < treeCount; ++node) {
    const int parent = ParentIndex(tree, node);
    if (parent < 0) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTreeReportHeader::InitTreeReportHeader: node %d has no parent before it",
                node);
      return FALSE;
    }
    children[static_cast<size_t>(parent)].push_back(node);
  }
  std::vector<int> leaves;
  CollectLeaves(children, 0, leaves);
  // A root without children counts as its own leaf and would match a table of one column, hence
  // the separate test.
  if (static_cast<int>(leaves.size()) != columnCount || children[0].empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTreeReportHeader::InitTreeReportHeader: %d leaves for %d columns",
              static_cast<int>(leaves.size()), columnCount);
    return FALSE;
  }
  // A top group's caption over the run of columns its leaves are.
  std::vector<ReportHeaderBand> bands;
  int column = 0;
  for (int top : children[0]) {
    std::vector<int> under;
    CollectLeaves(children, top, under);
    const int first = column;
    column += static_cast<int>(under.size());
    // The column count has already moved on, so a column that stands alone gets no band but still
    // takes its place. With children A, G (holding B and C) and D under the root, A is column 0,
    // G's band runs from 1 to 2, and D is column 3.
    if (children[static_cast<size_t>(top)].empty()) continue;
    const VeskaFieldReport& group = tree[top].field;
    bands.push_back({LoadString(group.titleId), first, column - 1, group.alignment});
  }
  GetControl()->SetHeaderBands(std::move(bands));
  return TRUE;
}
