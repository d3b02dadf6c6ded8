#pragma once
// The fields of one quote or one tick of the simulated market, by number and in number order. A tick has about
// ten fields and a symbol's day tens of thousands of ticks, which the screens read whole when they open: the
// fields lie side by side in one vector instead of a tree node each, so a tick costs one allocation, not ten.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

class SimFieldValues {
 public:
  using value_type = std::pair<int, std::int64_t>;
  using const_iterator = std::vector<value_type>::const_iterator;
  using iterator = std::vector<value_type>::iterator;

  SimFieldValues() = default;
  // Fields in any order; a field given twice keeps its first value, as a map built from the list would.
  SimFieldValues(std::initializer_list<value_type> fields) {
    values_.reserve(fields.size());
    for (const value_type& field : fields) emplace(field.first, field.second);
  }

  // The field's value, added as 0 when the values lack it.
  std::int64_t& operator[](int field) {
    if (values_.empty() || values_.back().first < field) return values_.emplace_back(field, 0).second;
    const iterator at = LowerBound(field);
    if (at != values_.end() && at->first == field) return at->second;
    return values_.insert(at, value_type{field, 0})->second;
  }
  // The field's value; std::out_of_range when the values lack it.
  std::int64_t at(int field) const {
    const const_iterator found = find(field);
    if (found == values_.end()) throw std::out_of_range("SimFieldValues::at");
    return found->second;
  }
  const_iterator find(int field) const {
    const const_iterator at = std::lower_bound(values_.begin(), values_.end(), field, KeyBefore);
    return at != values_.end() && at->first == field ? at : values_.end();
  }
  iterator find(int field) {
    const iterator at = LowerBound(field);
    return at != values_.end() && at->first == field ? at : values_.end();
  }
  size_t count(int field) const { return find(field) != values_.end() ? 1 : 0; }
  bool contains(int field) const { return find(field) != values_.end(); }
  // Adds the field unless the values hold it; the field's place and whether it was added.
  std::pair<iterator, bool> emplace(int field, std::int64_t value) {
    // Most values are made in field order: the next field goes at the end.
    if (values_.empty() || values_.back().first < field) {
      values_.emplace_back(field, value);
      return {values_.end() - 1, true};
    }
    const iterator at = LowerBound(field);
    if (at != values_.end() && at->first == field) return {at, false};
    return {values_.insert(at, value_type{field, value}), true};
  }
  std::pair<iterator, bool> insert(const value_type& field) { return emplace(field.first, field.second); }
  size_t erase(int field) {
    const iterator found = find(field);
    if (found == values_.end()) return 0;
    values_.erase(found);
    return 1;
  }
  // Adds the fields of `other` these values lack; the ones they hold keep their values (the source is left as it
  // was, where a map's merge would take the added ones out of it).
  void merge(const SimFieldValues& other) {
    for (const value_type& field : other) emplace(field.first, field.second);
  }
  void reserve(size_t fields) { values_.reserve(fields); }

  const_iterator begin() const { return values_.begin(); }
  const_iterator end() const { return values_.end(); }
  iterator begin() { return values_.begin(); }
  iterator end() { return values_.end(); }
  size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }

  bool operator==(const SimFieldValues&) const = default;

 private:
  static bool KeyBefore(const value_type& value, int field) { return value.first < field; }
  iterator LowerBound(int field) { return std::lower_bound(values_.begin(), values_.end(), field, KeyBefore); }

  std::vector<value_type> values_;
};
