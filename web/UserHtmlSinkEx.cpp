#include "web/UserHtmlSinkEx.h"

#include <cstdlib>

#include "util/TextSplit.h"

namespace {

// The shortcut item that opens no page.
constexpr int kItemNoPage = 25221;

}  // namespace

void CUserHtmlSinkEx::SetLinkAddrs(const std::string& text) {
  m_entries.clear();
  std::vector<std::string> items;
  SplitString(text, items, ',', TRUE);
  for (const std::string& item : items) {
    const size_t mark = item.find('_');
    if (mark == std::string::npos || mark == 0) continue;
    char* end = nullptr;
    const long number = std::strtol(item.c_str(), &end, 10);
    if (end != item.c_str() + mark) continue;  // not a number before the mark
    m_entries[static_cast<int>(number)] = item.substr(mark + 1);
  }
}

std::string CUserHtmlSinkEx::GetItemAddress(int item) const {
  if (item == kItemNoPage) return std::string();
  auto it = m_entries.find(item);
  return it != m_entries.end() ? it->second : std::string();
}
