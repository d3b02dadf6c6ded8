#pragma once
// The parts of a "command://" link: the name (up to the first "?"), the query (from that "?" on, the "?"
// included), and the special-command text (everything after the scheme); and the numbers a query carries.

#include <cstdlib>
#include <string>

struct CommandLinkParts {
  bool isCommand = false;  // the text holds "command://"
  std::string special;
  std::string name;
  std::string query;
};

inline constexpr char kCommandLinkScheme[] = "command://";

inline CommandLinkParts SplitCommandLink(const std::string& link) {
  CommandLinkParts parts;
  const size_t at = link.find(kCommandLinkScheme);
  if (at == std::string::npos) return parts;
  parts.isCommand = true;
  parts.special = link.substr(at + std::char_traits<char>::length(kCommandLinkScheme));
  const size_t question = parts.special.find('?');
  parts.name = parts.special.substr(0, question);
  if (question != std::string::npos) parts.query = parts.special.substr(question);
  return parts;
}

// The first and second comma-separated numbers after a text's first "?" (0 for a part that is not there).
inline void QueryNumbers(const std::string& text, int* first, int* second) {
  const size_t question = text.find('?');
  const std::string query = question == std::string::npos ? std::string() : text.substr(question + 1);
  const size_t comma = query.find(',');
  *first = std::atoi(query.substr(0, comma).c_str());
  *second = comma == std::string::npos ? 0 : std::atoi(query.substr(comma + 1).c_str());
}
