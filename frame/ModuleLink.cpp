#include "frame/ModuleLink.h"

#include <cstdlib>

std::string FormatModuleLink(int mapId) { return std::string(kModuleLinkPrefix) + std::to_string(mapId); }

BOOL ParseModuleLink(const std::string& text, int* mapId) {
  const size_t pos = text.find(kModuleLinkPrefix);
  if (pos == std::string::npos) {
    if (mapId != nullptr) *mapId = -1;
    return FALSE;
  }
  if (mapId != nullptr) *mapId = std::atoi(text.c_str() + pos + sizeof(kModuleLinkPrefix) - 1);
  return TRUE;
}

std::string FillLinkTemplate(const std::string& linkTemplate, const std::string& value) {
  const size_t pos = linkTemplate.find("%s");
  if (pos == std::string::npos) return linkTemplate + value;
  return linkTemplate.substr(0, pos) + value + linkTemplate.substr(pos + 2);
}
