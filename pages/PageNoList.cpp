#include "pages/PageNoList.h"

#include <mutex>

#include <pugixml.hpp>

#include "platform/core/FileSystem.h"
#include "platform/core/XmlEscape.h"

namespace {

struct Entry {
  std::string address;
  std::string name;
};

struct Table {
  std::mutex mutex;
  std::string folder;
  std::array<Entry, CPageNoList::kNumbers> main;
  std::array<Entry, CPageNoList::kNumbers> fallback;
};

Table& State() {
  static Table table;
  return table;
}

}  // namespace

std::string CPageNoList::NameFromAddress(const std::string& address) {
  size_t slash = address.find_last_of("\\/");
  std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
  if (slash == std::string::npos) return name;
  size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

BOOL CPageNoList::Load(const std::string& folder) {
  Table& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.folder = folder;
  for (int n = kFirstUserNumber; n < kNumbers; ++n) t.main[static_cast<size_t>(n)] = Entry{};
  pugi::xml_document doc;
  if (!doc.load_file(ResolveWinPath(folder, "PageNo.xml").c_str())) return FALSE;
  for (pugi::xpath_node node : doc.select_nodes("/Configuration/Page")) {
    int id = node.node().attribute("ID").as_int(-1);
    if (!IsUserNumber(id)) continue;
    std::string url = node.node().attribute("URL").as_string();
    t.main[static_cast<size_t>(id)] = Entry{url, NameFromAddress(url)};
  }
  return TRUE;
}

BOOL CPageNoList::Get(int number, std::string& address, std::string& name) {
  address.clear();
  name.clear();
  if (number < 0 || number >= kNumbers) return FALSE;
  Table& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  const Entry& main = t.main[static_cast<size_t>(number)];
  const Entry& fallback = t.fallback[static_cast<size_t>(number)];
  const Entry* chosen = !main.address.empty() ? &main : (!fallback.address.empty() ? &fallback : nullptr);
  if (chosen == nullptr) return FALSE;
  address = chosen->address;
  name = chosen->name;
  return TRUE;
}

void CPageNoList::SetUser(int number, const std::string& address) {
  if (!IsUserNumber(number)) return;
  Table& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.main[static_cast<size_t>(number)] = Entry{address, NameFromAddress(address)};
}

std::string CPageNoList::GetFolder() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().folder;
}

BOOL CPageNoList::HasMainAddress(int number) {
  if (number < 0 || number >= kNumbers) return FALSE;
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().main[static_cast<size_t>(number)].address.empty() ? FALSE : TRUE;
}

int CPageNoList::FindFreeUserNumber() {
  std::lock_guard<std::mutex> lock(State().mutex);
  for (int n = kFirstUserNumber; n < kNumbers; ++n)
    if (State().main[static_cast<size_t>(n)].address.empty()) return n;
  return -1;
}

BOOL CPageNoList::Save() {
  Table& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  if (t.folder.empty()) return FALSE;
  std::string text = "<?xml version='1.0' encoding='utf-8'?>\n<Configuration>\n";
  for (int n = kFirstUserNumber; n < kNumbers; ++n)
    text += "<Page ID='" + std::to_string(n) + "' URL='" +
            EscapeXmlText(t.main[static_cast<size_t>(n)].address) + "'/>\n";
  text += "</Configuration>\n";
  return WriteFileAtomic(ResolveWinPath(t.folder, "PageNo.xml"), text) ? TRUE : FALSE;
}
