// The news bar's settings as a main frame's registry key holds them, whatever another program or a damaged file
// left there: the first bytes give the integer values, the rest three texts split at newlines (the two code
// lists and the text face). Loading keeps the rows in 3..10 and only non-empty codes that stand in the stored
// text, a save and a second load give the same settings, and the second save writes what the first wrote.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "config/SysParam.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "pages/model/NewsBarModeData.h"
#include "platform/core/Registry.h"

namespace {

constexpr const char* kSection = "Setting";
constexpr int kFrameKey = 1;
constexpr size_t kIntValues = 4;
constexpr const char* kIntNames[kIntValues] = {"Rows", "FilterProvider", "FilterCat", "FontSize"};
constexpr const char* kTextNames[] = {"arProvider", "arCat", "TextFontFace"};

bool Setup() {
  QuietMainLog();
  SetRegistryFolder(FuzzFolder::Path().string());
  CRegConfig::SetProgramKey("Maker", "Product", "FUZZ");
  return true;
}

void CheckCodes(const std::vector<std::string>& codes, const std::string& stored) {
  for (const std::string& code : codes)
    if (code.empty() || code.find(',') != std::string::npos || stored.find(code) == std::string::npos) std::abort();
}

std::vector<std::string> Saved(CAppRegConfig& frame) {
  std::vector<std::string> values;
  for (const char* name : kIntNames) values.push_back(std::to_string(frame.RegConfigLoadInt(kSection, name, -999)));
  for (const char* name : kTextNames) values.push_back(frame.RegConfigLoadString(kSection, name, "<none>"));
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Setup();
  (void)ready;
  CAppRegConfig frame;
  if (!frame.Open(kFrameKey)) std::abort();
  size_t at = 0;
  for (const char* name : kIntNames) {
    std::int32_t value = 0;
    if (at + sizeof value <= size) {
      std::memcpy(&value, data + at, sizeof value);
      at += sizeof value;
      frame.RegConfigSaveInt(kSection, name, value);
    } else {
      frame.RegConfigDelete(kSection, name);
    }
  }
  const std::string rest(reinterpret_cast<const char*>(data) + at, size - at);
  std::string texts[3];
  size_t start = 0;
  for (size_t i = 0; i < 3; ++i) {
    const size_t end = i < 2 ? rest.find('\n', start) : std::string::npos;
    if (start <= rest.size()) texts[i] = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? rest.size() + 1 : end + 1;
    frame.RegConfigSaveString(kSection, kTextNames[i], texts[i]);
  }

  CNewsBarModeData loaded;
  if (!loaded.LoadFromRegistry(&frame, kSection)) std::abort();
  if (loaded.GetRows() < CNewsBarModeData::kMinRows || loaded.GetRows() > CNewsBarModeData::kMaxRows) std::abort();
  CheckCodes(loaded.GetProviders(), texts[0]);
  CheckCodes(loaded.GetCategories(), texts[1]);
  // A missing or empty face is the system's default face.
  std::string textFace, digitFace;
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  if (loaded.GetTextFontFace().empty() && !textFace.empty()) std::abort();

  if (!loaded.SaveToRegistry(&frame, kSection)) std::abort();
  const std::vector<std::string> first = Saved(frame);
  CNewsBarModeData again;
  if (!again.LoadFromRegistry(&frame, kSection)) std::abort();
  if (again.GetRows() != loaded.GetRows() || again.GetProviders() != loaded.GetProviders() ||
      again.GetCategories() != loaded.GetCategories() || again.GetFilterProvider() != loaded.GetFilterProvider() ||
      again.GetFilterCat() != loaded.GetFilterCat() || again.GetFontSize() != loaded.GetFontSize() ||
      again.GetTextFontFace() != loaded.GetTextFontFace())
    std::abort();
  if (!again.SaveToRegistry(&frame, kSection) || Saved(frame) != first) std::abort();
  return 0;
}
