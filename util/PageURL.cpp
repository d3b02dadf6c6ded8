/*
 * Splits link texts at "://" and the first "?", and puts such parts together again. One table,
 * kSchemes, turns names into indices for Parse and indices into written text for Format. Parse
 * keeps the text as it was given, while Set stores what Format builds. Load and Save work on that
 * stored text, and Save first runs it through a process-wide macro function, guarded by a mutex,
 * when one has been set.
 */
#include "util/PageURL.h"
#include "platform/core/TextCompare.h"

#include <array>
#include <cctype>
#include <mutex>
#include <strings.h>

#include <pugixml.hpp>

namespace {

struct Scheme {
  const char* name;
  const char* written;  // what Format writes; null when the scheme has no text form
};

// The position in the array is the scheme index, so the order must follow the kScheme constants.
// Lookups match the first text and Format writes the second: index 4 is found as "ohttp" but
// written as "http".
constexpr std::array<Scheme, kSchemeCount> kSchemes = {{{"", nullptr},
                                                        {"page", "page"},
                                                        {"http", "http"},
                                                        {"module", "module"},
                                                        {"ohttp", "http"},
                                                        {"ohttps", "https"},
                                                        {"http-F10", nullptr},
                                                        {"http2", "http2"}}};

std::mutex g_macroMutex;
// Empty until SetCollapseMacros is called; until then Save stores the text unchanged.
std::function<std::string(const std::string&)> g_collapse;

}  // namespace

// The search starts at 1 because entry 0 only stands for "no scheme". Unknown and empty names both
// give 0.
int GetSchemeIndex(const std::string& name) {
  if (name.empty()) return kSchemeNone;
  for (int i = 1; i < kSchemeCount; ++i)
    if (EqualNoCaseToNul(name, kSchemes[static_cast<size_t>(i)].name)) return i;
  return kSchemeNone;
}

std::string GetSchemeName(int index) {
  if (index < 0 || index >= kSchemeCount) return std::string();
  return kSchemes[static_cast<size_t>(index)].name;
}

BOOL IsURL(const std::string& text) {
  size_t at = text.find("://");
  return at != std::string::npos && at > 0 ? TRUE : FALSE;
}

BOOL IsValidWebAddress(const std::string& text) {
  constexpr size_t kMaxWebAddress = 2048;
  if (text.empty() || text.size() > kMaxWebAddress) return FALSE;
  // Bytes are read as unsigned: with a signed char, values of 0x80 and above would be negative and
  // be refused as control characters.
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return FALSE;
  size_t at = text.find("://");
  if (at == std::string::npos) return FALSE;
  std::string scheme = text.substr(0, at);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return FALSE;
  size_t hostStart = at + 3;
  size_t hostEnd = text.find_first_of("/?#", hostStart);
  std::string host = text.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  size_t userEnd = host.rfind('@');
  if (userEnd != std::string::npos) host = host.substr(userEnd + 1);
  size_t colon = host.find(':');
  if (colon != std::string::npos) {
    std::string port = host.substr(colon + 1);
    host = host.substr(0, colon);
    if (port.empty() || port.size() > 5) return FALSE;
    for (char c : port)
      if (!std::isdigit(static_cast<unsigned char>(c))) return FALSE;
  }
  if (host.empty()) return FALSE;
  // Bytes of 0x80 and above pass, so a host name written in UTF-8 is accepted.
  for (unsigned char c : host)
    if (!std::isalnum(c) && c != '-' && c != '.' && c != '_' && c < 0x80) return FALSE;
  return TRUE;
}

std::string BuildHelpURL(const std::string& topic, const std::string& query) {
  std::string url = "ohttp/help://" + topic;
  if (!query.empty()) url += "?" + query;
  return url;
}

BOOL CPageURL::Parse(const std::string& text) {
  size_t sep = text.find("://");
  if (sep == std::string::npos) return FALSE;
  std::string scheme = text.substr(0, sep);
  std::string rest = text.substr(sep + 3);
  // Only the part before "://" is searched, so slashes in the target never start a sub-scheme.
  size_t slash = scheme.find('/');
  if (slash != std::string::npos) {
    m_subScheme = scheme.substr(slash + 1);
    scheme = scheme.substr(0, slash);
  }
  // The leading "::" is needed: the member GetSchemeIndex, which takes no argument, hides the free
  // function here.
  int index = ::GetSchemeIndex(scheme);
  if (index == kSchemeNone) return FALSE;
  m_scheme = index;
  m_text = text;
  size_t question = rest.find('?');
  if (question == std::string::npos) {
    m_target = rest;
    m_query.clear();
  } else {
    m_target = rest.substr(0, question);
    m_query = rest.substr(question + 1);
  }
  return TRUE;
}

BOOL CPageURL::Set(int scheme, const std::string& target, const std::string& query) {
  if (scheme != kSchemePage && scheme != kSchemeHttp && scheme != kSchemeModule && scheme != kSchemeHttp2) return FALSE;
  m_scheme = scheme;
  m_target = target;
  m_query = query;
  m_text = Format(scheme, target, query);
  return TRUE;
}

// Gives an empty text for an index outside 1 to 7, and for index 6, which has no written form.
std::string CPageURL::Format(int scheme, const std::string& target, const std::string& query) {
  if (scheme < 1 || scheme >= kSchemeCount || kSchemes[static_cast<size_t>(scheme)].written == nullptr)
    return std::string();
  std::string text = std::string(kSchemes[static_cast<size_t>(scheme)].written) + "://" + target;
  if (!query.empty()) text += "?" + query;
  return text;
}

void CPageURL::Clear() {
  m_scheme = kSchemeNone;
  m_text.clear();
  m_target.clear();
  m_query.clear();
  m_extra.clear();
}

bool CPageURL::operator==(const CPageURL& other) const {
  return m_scheme != kSchemeNone && m_scheme == other.m_scheme && EqualNoCaseToNul(m_target, other.m_target) &&
         EqualNoCaseToNul(m_query, other.m_query);
}

// Text that does not parse equals no link, so operator!= is true for it.
bool CPageURL::operator==(const std::string& text) const {
  CPageURL other;
  if (!other.Parse(text)) return false;
  return *this == other;
}

void CPageURL::SetCollapseMacros(std::function<std::string(const std::string&)> collapse) {
  std::lock_guard lock(g_macroMutex);
  g_collapse = std::move(collapse);
}

BOOL CPageURL::Load(const pugi::xml_node& element) {
  pugi::xml_attribute version = element.attribute("Version");
  if (!version || version.as_int() != kPageUrlVersion) return FALSE;
  // A wrong or missing version returns before this point and leaves the object as it was. From
  // here on the old text and target are gone, even when Param or Url turns out to be missing.
  Clear();
  pugi::xml_node param = element.child("Param");
  if (!param) return FALSE;
  pugi::xml_attribute url = param.attribute("Url");
  if (!url) return FALSE;
  return Parse(url.value());
}

BOOL CPageURL::Save(pugi::xml_node& element) const {
  // The function is copied under the lock and called after it is released, so a collapse function
  // that itself calls SetCollapseMacros does not deadlock.
  std::function<std::string(const std::string&)> collapse;
  {
    std::lock_guard lock(g_macroMutex);
    collapse = g_collapse;
  }
  // Attributes and the child are looked up before they are added, so saving twice into one element
  // overwrites the values instead of duplicating them.
  pugi::xml_attribute version = element.attribute("Version");
  if (!version) version = element.append_attribute("Version");
  if (!version || !version.set_value(kPageUrlVersion)) return FALSE;
  pugi::xml_node param = element.child("Param");
  if (!param) param = element.append_child("Param");
  if (!param) return FALSE;
  pugi::xml_attribute url = param.attribute("Url");
  if (!url) url = param.append_attribute("Url");
  std::string text = collapse ? collapse(m_text) : m_text;
  return url && url.set_value(text.c_str()) ? TRUE : FALSE;
}
