#pragma once
// One cell of a quote table: a field's integer value and display text, with what the grids need to colour,
// flash and size it (highlight and changed flags, the phase and status codes it was made under, the flash time
// and extra attribute values).

#include <cstdint>
#include <map>
#include <string>

constexpr int kQuoteMissing = static_cast<int>(0x80000000u);

class CQuoteDataItem {
 public:
  virtual ~CQuoteDataItem() = default;

  int GetValue() const { return m_value; }
  void SetValue(int value) { m_value = value; }
  const std::string& GetText() const { return m_text; }
  void SetText(const std::string& text) { m_text = text; }
  // The field id of the cell.
  int GetValue2() const { return m_field; }
  void SetField(int field) { m_field = field; }
  int GetHighlight() const { return m_highlight; }
  void SetHighlight(int value) { m_highlight = value; }
  // The changed flag.
  int GetFlag() const { return m_changed; }
  void SetFlag(int value) { m_changed = value; }
  // The flash time (seconds, plus one), 0 after a fill.
  std::int64_t GetExtra() const { return m_flashTime; }
  void SetExtra(std::int64_t time) { m_flashTime = time; }
  int GetPhase() const { return m_phase; }
  void SetPhase(int value) { m_phase = value; }
  int GetStatus() const { return m_status; }
  void SetStatus(int value) { m_status = value; }
  // An extra value under a field id; kQuoteMissing when absent.
  int GetAttr(int field) const {
    auto it = m_attrs.find(field);
    return it == m_attrs.end() ? kQuoteMissing : it->second;
  }
  void SetAttr(int field, int value) { m_attrs[field] = value; }
  const std::map<int, int>& GetAttrs() const { return m_attrs; }

  // Value, field id and text equal.
  bool IsSame(const CQuoteDataItem& other) const {
    return m_value == other.m_value && m_field == other.m_field && m_text == other.m_text;
  }
  // Every attribute of this item has the same value in the other (absent counts as kQuoteMissing).
  bool AttrsEqual(const CQuoteDataItem& other) const {
    for (const auto& [field, value] : m_attrs)
      if (other.GetAttr(field) != value) return false;
    return true;
  }

 private:
  int m_value = 0;
  std::string m_text;
  int m_field = 0;
  int m_highlight = 1;
  int m_changed = 0;
  int m_phase = kQuoteMissing;
  int m_status = kQuoteMissing;
  std::int64_t m_flashTime = 0;
  std::map<int, int> m_attrs;
};
