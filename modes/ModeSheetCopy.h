#pragma once
// The working copy a mode's sheet edits: the copy handed in when it is of the sheet's class; otherwise a new
// object of that class that takes over what the handed-in one holds (the kept settings of a page read before
// the class was registered), so no setting is lost on the way.

#include <memory>
#include <utility>

#include "pages/model/ModeData.h"

template <class T>
std::unique_ptr<CModeData> TakeModeDataCopy(std::unique_ptr<CModeData> copy) {
  if (dynamic_cast<T*>(copy.get()) != nullptr) return copy;
  auto typed = std::make_unique<T>();
  if (copy != nullptr) typed->Copy(*copy);
  return typed;
}
