#pragma once
// CKChartParamData: what the numbered list dialog edits, without the dialog knowing it: the caption, the
// numbered items and the selected one, and the value the selection stands for. The frequency and the main chart
// type of a K chart derive from it.

#include <string>
#include <vector>

class CKChartModeData;

class CKChartParamData {
 public:
  virtual ~CKChartParamData() = default;

  // The list position of the value; -1 here.
  virtual int GetSelIndex() const { return -1; }
  // The value the item at a position stands for; nothing here.
  virtual void SetSelIndex(int /*index*/) {}
  virtual void LoadFrom(CKChartModeData& /*data*/) {}
  virtual void ApplyTo(CKChartModeData& /*data*/) const {}
  virtual void BuildItems() {}

  // LoadFrom, then BuildItems.
  void Prepare(CKChartModeData& data);
  // Empties the array and appends the items; nothing without an array.
  void GetItems(std::vector<std::string>* items) const;
  std::string GetCaption() const { return m_caption; }
  int GetValue() const { return m_value; }
  // The item's number in front of its text ("%-3d" of index + 1 and two blanks) when 0 <= index < count; the
  // text stays as it is otherwise.
  static void FormatItem(int index, int count, std::string& text);

 protected:
  std::vector<std::string> m_items;
  std::string m_caption;
  int m_value = 1;
};
