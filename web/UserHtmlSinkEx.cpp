#include "web/UserHtmlSinkEx.h"

#include <cstdlib>

#include "util/TextSplit.h"
#include "web/UserPaneModeData.h"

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

std::string CUserHtmlSinkEx::GetItemFilterKey(int item) const {
  const std::string link = GetItemAddress(item);
  const size_t query = link.find('?');
  return query == std::string::npos ? std::string() : link.substr(query + 1);
}

std::string CUserHtmlSinkEx::ReadPageFilter(const std::string& filter, const std::string& key) {
  std::string out;
  if (key.empty()) return out;
  std::vector<std::string> entries;
  SplitString(filter, entries, ';', TRUE);
  for (std::string entry : entries) {
    if (entry.find(key) == std::string::npos) continue;
    const size_t at = entry.find(key + "?");
    if (at != std::string::npos) entry.erase(at, key.size() + 1);
    out = entry;
  }
  return out;
}

std::string CUserHtmlSinkEx::WritePageFilter(const std::string& filter, const std::string& key,
                                             const std::string& value) {
  if (key.empty()) return filter;
  std::vector<std::string> entries;
  SplitString(filter, entries, ';', TRUE);
  std::string out;
  bool replaced = false;
  for (const std::string& entry : entries) {
    std::string written = entry;
    const size_t mark = entry.find('?');
    // Only an entry with parameters has them replaced: the rest of the text is another page's or no filter at
    // all, and stays as it was.
    if (mark != std::string::npos && entry.find(key) != std::string::npos) {
      written = entry.substr(0, mark) + "?" + value;
      replaced = true;
    }
    out += (out.empty() ? "" : ";") + written;
  }
  if (!replaced) out += (out.empty() ? "" : ";") + key + "?" + value;
  return out;
}

void CUserHtmlSinkEx::GetHostValue(const std::string& name, std::string& out) {
  if (name != kWarrantSearchValue) return;
  out.clear();
  const CUserPaneModeData* data = PaneSettings();
  if (data == nullptr) return;
  out = ReadPageFilter(data->GetWFilterParam(), GetItemFilterKey(data->GetActiveItem()));
}

void CUserHtmlSinkEx::SetHostValue(const std::string& name, const std::string& value) {
  if (name != kWarrantSearchValue || value.empty()) return;
  CUserPaneModeData* data = PaneSettings();
  if (data == nullptr) return;
  const std::string key = GetItemFilterKey(data->GetActiveItem());
  if (key.empty()) return;
  data->SetWFilterParam(WritePageFilter(data->GetWFilterParam(), key, value));
}
