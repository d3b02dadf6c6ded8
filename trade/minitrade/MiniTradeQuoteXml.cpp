/*
 * Reads, creates and saves the quote settings file, and gives access to integer attributes of its
 * elements. Read accepts a file only if it parses, has a Mode root and a recent enough version; a
 * caller can answer a refusal with WriteDefault and read again. Both writing paths put the
 * program's XML declaration before the root and replace the file atomically. The attribute helpers
 * accept null nodes, so a caller can pass on the result of a failed search unchecked.
 */
#include "trade/minitrade/MiniTradeQuoteXml.h"

#include <sstream>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "ext/base/XMLHelper.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kRootPath = "/Mode";
constexpr const char* kVersionAttr = "Version";
// The placeholders are filled by position in DefaultElement, three name and number pairs first and
// then the four Treasury values; a change here needs the same change in that argument list.
constexpr const char* kDefaultTemplate =
    "<Mode %s='%d' %s='%d'><TickQuote %s='%d' /><Optional /><Treasury ID= '%s' Name= '%s' CycleTime= '%d' "
    "Value= '%s'/><Commision /><Trunover /></Mode>";
constexpr int kDefaultSync = 1;
constexpr const char* kTreasuryId = "52F10142-C3F5-4f8b-AFA2-EC35474C243E";
constexpr const char* kTreasuryName = "Default";
constexpr int kTreasuryCycle = 10;
constexpr const char* kTreasuryFields = "1,2,47,49,50,48,78,79,51,52,101,102,8,9,6,77,80,13,103";

}  // namespace

std::string MiniTradeQuoteXml::GetPath() { return ResolveWinPath(CConfig::GetUserDataPath(), kFileName); }

BOOL MiniTradeQuoteXml::Exists() { return PathExists(GetPath()) ? TRUE : FALSE; }

BOOL MiniTradeQuoteXml::Read(pugi::xml_document& document, pugi::xml_node& root) {
  // Both outputs are cleared first, so a missing file leaves no earlier content. After a refused
  // version they still hold the parsed file, so the caller must go by the result.
  document.reset();
  root = pugi::xml_node();
  const std::string path = GetPath();
  if (!PathExists(path)) return FALSE;
  // Through the program's reader: a Big5- or GBK-declared file reaches the document as UTF-8.
  if (!CXMLHelper::ParseXMLFile(path, document)) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "MiniTradeQuoteXml: %s does not parse", path.c_str());
    return FALSE;
  }
  root = document.select_node(kRootPath).node();
  if (!root) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "MiniTradeQuoteXml: %s has no Mode element", path.c_str());
    return FALSE;
  }
  int version = 0;
  // An unreadable version is treated like one that is too old.
  if (!CAttrSetHelper::ParseInt(root.attribute(kVersionAttr).value(), version) || static_cast<short>(version) < kOldestVersion) {
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "MiniTradeQuoteXml: %s has version \"%s\", too old", path.c_str(),
              root.attribute(kVersionAttr).value());
    return FALSE;
  }
  return TRUE;
}

std::string MiniTradeQuoteXml::DefaultElement() {
  return StrFormat(kDefaultTemplate, kVersionAttr, kVersion, kFontSizeAttr, CFontMgr2::GetDefaultFontSize(), kSyncAttr,
                   kDefaultSync, kTreasuryId, kTreasuryName, kTreasuryCycle, kTreasuryFields);
}

BOOL MiniTradeQuoteXml::WriteDefault() {
  const std::string path = GetPath();
  if (!WriteFileAtomic(path, CConfig::GetXmlDeclaration() + DefaultElement())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MiniTradeQuoteXml: the default %s cannot be written", path.c_str());
    return FALSE;
  }
  return TRUE;
}

BOOL MiniTradeQuoteXml::Save(const pugi::xml_document& document) { return SaveTo(GetPath(), document); }

BOOL MiniTradeQuoteXml::SaveTo(const std::string& path, const pugi::xml_document& document) {
  std::ostringstream text;
  // Only the root element is printed, since the declaration is added separately; printing the
  // whole document could repeat it. Anything outside the root is not carried over.
  document.document_element().print(text, "", pugi::format_raw);
  if (!WriteFileAtomic(path, CConfig::GetXmlDeclaration() + text.str())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "MiniTradeQuoteXml: %s cannot be saved", path.c_str());
    return FALSE;
  }
  return TRUE;
}

pugi::xml_node MiniTradeQuoteXml::FindChild(const pugi::xml_node& element, const char* name) {
  // Only direct children are searched and the first match wins, whatever its letter case. A null
  // element has no children and gives a null node.
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && EqualsNoCase(child.name(), name)) return child;
  return pugi::xml_node();
}

int MiniTradeQuoteXml::GetIntAttr(const pugi::xml_node& element, const char* name, int defaultValue) {
  int value = defaultValue;
  // The default is returned outright, so nothing a failed parse may have put into value gets
  // through.
  if (!element || !CAttrSetHelper::ParseInt(element.attribute(name).value(), value)) return defaultValue;
  return value;
}

// The node is a light handle, so passing it by value still changes the caller's document; nothing
// reaches the file until Save.
BOOL MiniTradeQuoteXml::SetIntAttr(pugi::xml_node element, const char* name, int value) {
  if (!element) return FALSE;
  pugi::xml_attribute attribute = element.attribute(name);
  // Unlike FindChild, this lookup heeds letter case: an attribute spelled otherwise is left alone
  // and a new one is added.
  if (!attribute) attribute = element.append_attribute(name);
  attribute.set_value(value);
  return TRUE;
}
