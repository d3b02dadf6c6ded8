#include "pages/ModeNames.h"

#include <mutex>

#include "ext/base/RcFile.h"

namespace {
std::mutex g_namesMutex;
std::array<std::string, kPaneModeCount> g_modeNames;
}  // namespace

void LoadModeNames(UINT firstId) {
  std::lock_guard<std::mutex> lock(g_namesMutex);
  for (int i = 0; i < kPaneModeCount; ++i) g_modeNames[static_cast<size_t>(i)] = LoadString(firstId + static_cast<UINT>(i));
}

std::string GetModeName(int mode) {
  if (mode < 0 || mode >= kPaneModeCount) return std::string();
  std::lock_guard<std::mutex> lock(g_namesMutex);
  return g_modeNames[static_cast<size_t>(mode)];
}
