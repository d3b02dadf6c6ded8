#pragma once
// Which page opens by default for an exchange, symbol type and sub type, and which pages of the resource folder
// are special pages (both from the application XML).

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
}  // namespace pugi

class CDefaultPageMgr {
 public:
  virtual ~CDefaultPageMgr() = default;
  // Adds to (and replaces in) the maps; they are not emptied first.
  BOOL Load(const pugi::xml_document& doc);
  // key: exchange id, ST and SST joined by ",".
  std::string GetDefaultPage(const std::string& key) const;
  static std::string MakeKey(const std::string& exchange, const std::string& st, const std::string& sst);
  BOOL IsSpecialPage(const std::string& pagePath) const;

 private:
  BOOL LoadSpecialPages(const pugi::xml_document& doc);

  std::map<std::string, std::string> m_pages;
  std::map<std::string, std::string> m_special;
};
