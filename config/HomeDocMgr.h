#pragma once
// The module of the home document ("//HomeDoc" of the application XML).

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
}  // namespace pugi

class CHomeDocMgr {
 public:
  virtual ~CHomeDocMgr() = default;
  // setText records the module's description; setConfigured fills an entry 0-499 of the page-number table.
  BOOL Load(const pugi::xml_document& doc, const std::function<void(const std::string&, const std::string&)>& setText,
            const std::function<void(int, const std::string&, const std::string&)>& setConfigured);
  const std::string& GetModule() const { return m_module; }

 private:
  std::string m_module;
};
