#pragma once
// The listener lists of the helper interfaces: no null and no duplicate is added; removing takes the first equal
// entry and answers true also when there was none.

#include <algorithm>
#include <vector>

template <class T>
bool AddListenerOnce(std::vector<T*>& list, T* listener) {
  if (listener == nullptr || std::find(list.begin(), list.end(), listener) != list.end()) return false;
  list.push_back(listener);
  return true;
}

template <class T>
bool RemoveListenerEntry(std::vector<T*>& list, T* listener) {
  if (listener == nullptr) return false;
  auto it = std::find(list.begin(), list.end(), listener);
  if (it != list.end()) list.erase(it);
  return true;
}
