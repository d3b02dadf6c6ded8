#pragma once
// A link the program follows inside itself or hands to a browser: scheme, optional "/" sub-scheme, "://",
// target, optional "?" query. Splits, compares, rebuilds and stores link texts; opens nothing itself.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

namespace pugi {
class xml_node;
}  // namespace pugi

// Scheme indices.
constexpr int kSchemeNone = 0;
constexpr int kSchemePage = 1;
constexpr int kSchemeHttp = 2;
constexpr int kSchemeModule = 3;
constexpr int kSchemeOHttp = 4;
constexpr int kSchemeOHttps = 5;
constexpr int kSchemeHttpF10 = 6;
constexpr int kSchemeHttp2 = 7;
constexpr int kSchemeCount = 8;
// Version attribute of a stored link element.
constexpr int kPageUrlVersion = 100;

class CPageURL {
 public:
  BOOL Parse(const std::string& text);
  // Only pages, http, modules and http2 (indices 1, 2, 3, 7) can be set; others return FALSE and change nothing.
  BOOL Set(int scheme, const std::string& target, const std::string& query = std::string());
  static std::string Format(int scheme, const std::string& target, const std::string& query);
  void Clear();
  void SetExtra(const std::string& extra) { m_extra = extra; }

  const std::string& GetText() const { return m_text; }
  int GetSchemeIndex() const { return m_scheme; }
  const std::string& GetSubScheme() const { return m_subScheme; }
  const std::string& GetTarget() const { return m_target; }
  const std::string& GetQuery() const { return m_query; }
  const std::string& GetExtra() const { return m_extra; }

  // Equal when the scheme is set and the same and target and query match without case; an object without a
  // scheme equals nothing, itself included.
  bool operator==(const CPageURL& other) const;
  bool operator==(const std::string& text) const;
  bool operator!=(const CPageURL& other) const { return !(*this == other); }
  bool operator!=(const std::string& text) const { return !(*this == text); }

  // Stored form: attribute "Version" = 100 on the element, child "Param" with attribute "Url".
  BOOL Load(const pugi::xml_node& element);
  BOOL Save(pugi::xml_node& element) const;
  // Puts macro names back into a link before it is stored (handed over by the application at start-up).
  static void SetCollapseMacros(std::function<std::string(const std::string&)> collapse);

 private:
  std::string m_text;
  int m_scheme = kSchemeNone;
  std::string m_subScheme;
  std::string m_target;
  std::string m_query;
  std::string m_extra;
};

std::string BuildHelpURL(const std::string& topic, const std::string& query);
int GetSchemeIndex(const std::string& name);
// The scheme's name for 0 to 7; empty outside.
std::string GetSchemeName(int index);
// TRUE when "://" occurs after the text's first character.
BOOL IsURL(const std::string& text);
// TRUE when the text is an http or https address of at most 2048 characters with a host name of letters,
// digits, '-', '.', '_' (and an optional ":port"), and no blank or control character anywhere.
BOOL IsValidWebAddress(const std::string& text);
