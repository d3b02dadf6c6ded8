#pragma once
// One column-title list of a quote table: an ID, a name, a refresh cycle and ordered columns, each showing up to
// three quote fields stacked in rows.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The fields of one column, one per row; a slot below 1 is empty.
struct KVTitleField {
  int fields[3] = {-1, -1, -1};
};

class CKVTitle {
 public:
  CKVTitle() = default;
  CKVTitle(std::string id, std::string name, int cycleTime);
  virtual ~CKVTitle() = default;

  const std::string& GetID() const { return m_id; }
  const std::string& GetName() const { return m_name; }
  int GetCycleTime() const { return m_cycleTime; }
  int GetCount() const { return static_cast<int>(m_columns.size()); }
  // FALSE for a column outside the list or no record.
  BOOL GetTitleField(int column, KVTitleField* out) const;
  // The column text of a field (the quote field's caption); FALSE when the list has no text for it.
  BOOL GetFieldText(int fieldId, std::string& out) const;
  // Every field of the list in column order, as decimal numbers joined by ",".
  std::string GetFieldList() const;

  void AddColumn(int row0, int row1 = 0, int row2 = 0);
  void SetName(const std::string& name) { m_name = name; }
  void SetCycleTime(int seconds) { m_cycleTime = seconds; }
  // The row-0 field of every column, joined by "," (the text the column menu edits).
  std::string GetColumnFieldList() const;
  // Makes the columns those of the row-0 fields given; a column whose row-0 field was already a column keeps
  // its rows 1 and 2.
  void SetColumnFields(const std::vector<int>& row0Fields);
  const std::shared_ptr<const std::map<int, std::string>>& GetFieldTexts() const { return m_texts; }
  // The captions of the fields by id: one table a whole title-list file shares among its lists.
  void SetFieldTexts(std::shared_ptr<const std::map<int, std::string>> texts) { m_texts = std::move(texts); }
  void Copy(const CKVTitle& other) { *this = other; }
  // Takes another set's cycle, columns and captions, keeping this set's ID and name (a new set made from one).
  void CopyColumnsFrom(const CKVTitle& other);
  bool operator==(const CKVTitle& other) const;
  bool operator!=(const CKVTitle& other) const { return !(*this == other); }

 private:
  std::string m_id;
  std::string m_name;
  int m_cycleTime = 0;
  std::vector<std::array<int, 3>> m_columns;
  std::shared_ptr<const std::map<int, std::string>> m_texts;
};
