#pragma once
// CReportRecordWalker: the top-level records of a report in the order it shows them (a record's child rows are
// passed over, they belong to it), or in the order they were added while the report has no rows yet; the order
// report walks its rows this way to give each its colour scheme.

#include <vector>

class CReportControl;
class CReportRecord;

class CReportRecordWalker {
 public:
  explicit CReportRecordWalker(const CReportControl& control);
  // The record stood on; null once the walk ended.
  CReportRecord* GetRecord() const;
  // Steps to the next record; false when nothing follows.
  bool Next();

 private:
  std::vector<CReportRecord*> m_records;
  size_t m_at = 0;
};
