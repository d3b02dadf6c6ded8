#pragma once
// Small helpers the simulated broker's order books share: answer elements, form fields and the side letters.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace simxml {
using Attrs = std::vector<std::pair<std::string, std::string>>;
using Form = std::vector<std::pair<std::string, std::string>>;


inline std::string Element(const char* name, const Attrs& attrs, const std::string& inner = std::string()) {
  std::string out = std::string("<") + name;
  for (const auto& [n, v] : attrs) out += " " + n + "='" + EscapeXmlText(v) + "'";
  if (inner.empty()) return out + " />";
  return out + ">" + inner + "</" + name + ">";
}

inline std::string Get(const Form& form, const std::string& name) {
  for (const auto& [n, v] : form) {
    if (n == name) return v;
  }
  return std::string();
}

// The page a request path names, without the folder the server's pages lie in ("trade/eOrder.aspx" -> "eOrder.aspx").
inline std::string LastPart(const std::string& page) {
  size_t slash = page.rfind('/');
  return slash == std::string::npos ? page : page.substr(slash + 1);
}

inline std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == sep) out.emplace_back(); else out.back() += c;
  }
  return out;
}

// The account a request names: the last of u0's ids.
inline std::string RequestAccount(const Form& form) { return Split(Get(form, "u0"), ',').back(); }

// Whether the account is one of the request's accounts ("u0", comma-separated for several).
inline bool Mine(const Form& form, const std::string& account) {
  for (const std::string& a : Split(Get(form, "u0"), ',')) {
    if (a == account) return true;
  }
  return false;
}

// +1 for a buy, -1 for a sell, 0 for anything else.
inline int Sign(const std::string& side) {
  if (side == "B" || side == "MB" || side == "OB") return 1;
  if (side == "S" || side == "MS" || side == "OS") return -1;
  return 0;
}

inline std::string D(long v) { return StrFormat("%ld", v); }
inline std::string P(double v) { return StrFormat("%.2f", v); }
}  // namespace simxml
