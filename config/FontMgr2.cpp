#include "config/FontMgr2.h"

#include <algorithm>
#include <mutex>

#include "ext/base/RcFile.h"

namespace {

struct Faces {
  std::mutex mutex;
  std::string text;
  std::string digit;
};

Faces& State() {
  static Faces faces;
  return faces;
}

int IndexOf(int size) {
  auto it = std::find(CFontMgr2::kSizes.begin(), CFontMgr2::kSizes.end(), size);
  return it == CFontMgr2::kSizes.end() ? -1 : static_cast<int>(it - CFontMgr2::kSizes.begin());
}

}  // namespace

BOOL CFontMgr2::Init() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().text = LoadString(IDS_DEFAULT_TEXT_FACE);
  State().digit = LoadString(IDS_DEFAULT_DIGIT_FACE);
  return TRUE;
}

void CFontMgr2::SetTextFace(const std::string& face) {
  if (face.empty()) return;
  std::lock_guard<std::mutex> lock(State().mutex);
  State().text = face;
}

void CFontMgr2::SetDigitFace(const std::string& face) {
  if (face.empty()) return;
  std::lock_guard<std::mutex> lock(State().mutex);
  State().digit = face;
}

std::string CFontMgr2::GetTextFace() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().text;
}

std::string CFontMgr2::GetDigitFace() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().digit;
}

int CFontMgr2::GetNextSize(int size, BOOL larger) {
  int i = IndexOf(size);
  if (i < 0) return 0;
  int next = larger ? i + 1 : i - 1;
  if (next < 0 || next >= static_cast<int>(kSizes.size())) return 0;
  return kSizes[static_cast<size_t>(next)];
}

int CFontMgr2::GetOffsetSize(int size, int steps) {
  if (size <= 0) return 0;
  int i = IndexOf(size);
  if (i < 0) return 0;
  int target = std::clamp(i + steps, 0, static_cast<int>(kSizes.size()) - 1);
  return kSizes[static_cast<size_t>(target)];
}

BOOL CFontMgr2::CanChangeSize(int size, BOOL larger) { return GetNextSize(size, larger) != 0 ? TRUE : FALSE; }

void CFontMgr2::ReleaseFonts() {
  // No font is cached until the panes that draw with them exist.
}
