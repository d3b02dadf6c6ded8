#pragma once
// The strategy-store settings of StrategyStoreURL.xml in the install folder: the store's address and its list of
// page-address templates (the val attributes of /Result/StrategyStore and /Result/StrategyStoreURL). Each
// getter reads the file anew; a missing file, element or attribute gives an empty text.

#include <string>

class CStrategyStoreConfig {
 public:
  static CStrategyStoreConfig& GetInstance();

  std::string GetStoreAddress() const;
  // Every "amp;" left after the XML is read is removed.
  std::string GetTemplateText() const;
  // The file read: <install folder>/StrategyStoreURL.xml.
  static std::string GetFilePath();

 private:
  CStrategyStoreConfig() = default;
};
