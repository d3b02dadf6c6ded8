/*
 * Takes the first HomeDoc element of the application XML, keeps its module name and hands the
 * description on through the two callbacks.
 */
#include "config/HomeDocMgr.h"

#include <pugixml.hpp>

namespace {

constexpr int kConfiguredPageCount = 500;

}  // namespace

BOOL CHomeDocMgr::Load(const pugi::xml_document& doc,
                       const std::function<void(const std::string&, const std::string&)>& setText,
                       const std::function<void(int, const std::string&, const std::string&)>& setConfigured) {
  // Cleared first, so a failed load leaves an empty module and not the one of an earlier document.
  m_module.clear();
  pugi::xml_node home = doc.select_node("//HomeDoc").node();
  if (!home || !home.attribute("HomeDocModule")) return FALSE;
  m_module = home.attribute("HomeDocModule").value();
  std::string desc = home.attribute("Desc").value();
  if (!desc.empty() && setText) setText(m_module, desc);
  pugi::xml_attribute code = home.attribute("Code");
  // Code 499 is the last one passed on; -1, 500 or a missing attribute only skips this callback.
  if (code && code.as_int() != -1 && setConfigured && code.as_int() >= 0 && code.as_int() < kConfiguredPageCount)
    setConfigured(code.as_int(), m_module, desc);
  return TRUE;
}
