#pragma once
// CFutOptRowMap<Base>: the row map of the futures and options reports over a report model: a record of a
// two-leg order takes two rows (line 0 the order, line 1 its second leg), so the rows are a map of {line,
// record} built in the array's order or the sort's. The row the host reports for a control row is the
// record's position in the sort order.

#include <utility>
#include <vector>

#include "trade/reports/ReportSortKey.h"

template <class Base>
class CFutOptRowMap : public Base {
 public:
  using Base::Base;

  // The record's position in the sort order (its record index without one); 0 at position 0, the entry count
  // for a record the order lacks.
  int GetSortedRow(int row) override {
    if (row < 0 || row >= static_cast<int>(m_lines.size())) return 0;
    const int record = m_lines[static_cast<std::size_t>(row)].second;
    if (this->m_sort.empty()) return record;
    for (std::size_t i = 0; i < this->m_sort.size(); ++i) {
      if (this->m_sort[i].record == record) return static_cast<int>(i);
    }
    return static_cast<int>(this->m_sort.size());
  }

 protected:
  using Record = typename Base::RecordType;

  // Whether the record's order has a second leg.
  virtual bool IsTwoLine(const Record& record) const = 0;

  // The map rebuilt: in the sort's order when there is one, else in the array's.
  void RebuildLines() {
    m_lines.clear();
    Record record{};
    const auto add = [&](int index) {
      if (!this->RecordAt(index, &record)) return;
      m_lines.emplace_back(0, index);
      if (IsTwoLine(record)) m_lines.emplace_back(1, index);
    };
    if (!this->m_sort.empty()) {
      for (const ReportSortEntry& entry : this->m_sort) add(entry.record);
    } else {
      for (int i = 0; i < static_cast<int>(this->m_rows.size()); ++i) add(i);
    }
  }

  int RowCount() const override { return static_cast<int>(m_lines.size()); }
  int RowToRecord(int row, int* line) const override {
    if (line != nullptr) *line = 0;
    if (this->m_view == nullptr || row < 0 || row >= static_cast<int>(m_lines.size())) return -1;
    if (line != nullptr) *line = m_lines[static_cast<std::size_t>(row)].first;
    return m_lines[static_cast<std::size_t>(row)].second;
  }
  void BuildDisplayOrder() override { RebuildLines(); }
  void OnSortNone() override {
    RebuildLines();
    this->ShowRows();
  }
  void AfterSort() override {
    RebuildLines();
    this->ShowRows();
  }
  // A new record heads the rows: the map follows the array again.
  void OnRecordInserted() override {
    this->m_sort.clear();
    RebuildLines();
  }
  void OnRowsCleared() override { m_lines.clear(); }
  void OnRecordRemoved() override {
    RebuildLines();
    this->ShowRows();
  }
  // The map is rebuilt and the rows shown afresh after the merges.
  void ShowMergedRecord(int, bool) override {}

  // {line, record index} per row.
  std::vector<std::pair<int, int>> m_lines;
};
