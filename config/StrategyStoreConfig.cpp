#include "config/StrategyStoreConfig.h"

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/ConfigConstants.h"

namespace {

std::string ReadValue(const char* query) {
  const std::string path = CStrategyStoreConfig::GetFilePath();
  pugi::xml_document doc;
  if (path.empty() || !doc.load_file(path.c_str())) return std::string();
  return doc.select_node(query).attribute().value();
}

}  // namespace

CStrategyStoreConfig& CStrategyStoreConfig::GetInstance() {
  static CStrategyStoreConfig instance;
  return instance;
}

std::string CStrategyStoreConfig::GetFilePath() {
  const std::string base = CConfig::GetBaseFolder();
  return base.empty() ? std::string() : base + "/" + kStrategyStoreFile;
}

std::string CStrategyStoreConfig::GetStoreAddress() const { return ReadValue("/Result/StrategyStore/@val"); }

std::string CStrategyStoreConfig::GetTemplateText() const {
  std::string text = ReadValue("/Result/StrategyStoreURL/@val");
  for (size_t at = text.find("amp;"); at != std::string::npos; at = text.find("amp;", at)) text.erase(at, 4);
  return text;
}
