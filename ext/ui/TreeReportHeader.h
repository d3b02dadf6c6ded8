#pragma once
// CTreeReportHeader: a trade report's two-level heading. Besides the columns of a descriptor table, a tree of
// descriptors says how they group: a root, under it the columns that stand alone and the groups, under each
// group its columns. The tree's leaves, taken depth first, are the table's columns in order; each group's
// caption stands over its columns in a heading row of its own.

#include "ext/ui/CustomReportHeader.h"

// One node of a heading tree: a column descriptor and the node it stands under (none for the root).
struct TreeReportHeaderField {
  VeskaFieldReport field;
  const TreeReportHeaderField* parent;
};

class CTreeReportHeader : public CCustomReportHeader {
 public:
  using CCustomReportHeader::CCustomReportHeader;

  // Sets the report's heading bands from the tree for the table's columns (built by InitHeader, before or
  // after). FALSE, and the heading left as it was, without a control or a tree, with a first node that is not
  // the root, a node under one that does not come before it, or leaves that do not number the columns.
  // Groups under groups stand under their top group's caption.
  BOOL InitTreeReportHeader(const TreeReportHeaderField* tree, int treeCount, const VeskaFieldReport* columns,
                            int columnCount);
};
