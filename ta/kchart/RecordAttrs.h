#pragma once
// What the settings records share: list entries by index, and writing their attributes only where they differ
// from a defaults record.

#include <string>
#include <vector>

#include "ext/base/AttrSetHelper.h"

namespace kchart {

// An entry of a fixed-length list; -1 for an index outside it.
inline int ListEntry(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : -1;
}

// Sets an entry of a fixed-length list; an index outside it changes nothing.
inline void SetListEntry(std::vector<int>& list, int index, int value) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) list[static_cast<size_t>(index)] = value;
}

template <typename T>
void SetAttrIfChanged(CAttrSetHelper& helper, const char* name, const T& value, const T& def) {
  if (value != def) helper.SetAttr(name, value);
}

}  // namespace kchart
