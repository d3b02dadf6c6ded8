#include "pages/PageNoList.h"

#include <algorithm>
#include <array>
#include <mutex>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/XmlText.h"
#include "pages/ListFileText.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/XmlEscape.h"

namespace {

constexpr const char* kPageNoFile = "PageNo.xml";

struct PageNoEntry {
  std::string address;
  std::string name;
};

struct PageNoTable {
  std::mutex mutex;
  std::string folder;
  std::array<PageNoEntry, CPageNoList::kNumbers> main;
  std::array<PageNoEntry, CPageNoList::kNumbers> fallback;
};

PageNoTable& State() {
  static PageNoTable table;
  return table;
}

std::string PageNoPath(const std::string& folder) { return ResolveWinPath(folder, kPageNoFile); }

}  // namespace

std::string CPageNoList::NameFromAddress(const std::string& address) {
  size_t slash = address.find_last_of("\\/");
  std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
  if (slash == std::string::npos) return name;
  size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

BOOL CPageNoList::Load(const std::string& folder) {
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.folder = folder;
  for (int n = kFirstUserNumber; n < kNumbers; ++n) t.main[static_cast<size_t>(n)] = PageNoEntry{};
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, PageNoPath(folder))) return FALSE;
  for (pugi::xpath_node node : doc.select_nodes("/Configuration/Page")) {
    int id = node.node().attribute("ID").as_int(-1);
    if (!IsUserNumber(id)) continue;
    std::string url = node.node().attribute("URL").as_string();
    t.main[static_cast<size_t>(id)] = PageNoEntry{url, NameFromAddress(url)};
  }
  return TRUE;
}

BOOL CPageNoList::Save() {
  PageNoTable& t = State();
  std::string text;
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(t.mutex);
    folder = t.folder;
    text = "<Configuration>\n";
    for (int n = kFirstUserNumber; n < kNumbers; ++n)
      text += StrFormat("\t<Page ID='%d' URL='%s'/>\n", n, EscapeXmlText(t.main[static_cast<size_t>(n)].address).c_str());
    text += "</Configuration>\n";
  }
  const std::string header = CConfig::GetXmlDeclaration();
  return WriteFileAtomic(PageNoPath(folder), EncodeAsDeclared(header, header + text)) ? TRUE : FALSE;
}

BOOL CPageNoList::Get(int number, std::string& address, std::string& name) {
  address.clear();
  name.clear();
  if (number < 0 || number >= kNumbers) return FALSE;
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  const PageNoEntry& main = t.main[static_cast<size_t>(number)];
  const PageNoEntry& fallback = t.fallback[static_cast<size_t>(number)];
  const PageNoEntry* chosen = !main.address.empty() ? &main : (!fallback.address.empty() ? &fallback : nullptr);
  if (chosen == nullptr) return FALSE;
  address = chosen->address;
  name = chosen->name;
  return TRUE;
}

void CPageNoList::SetUser(int number, const std::string& address) {
  if (!IsUserNumber(number)) return;
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.main[static_cast<size_t>(number)] = PageNoEntry{address, NameFromAddress(address)};
}

void CPageNoList::SetSystem(int number, const std::string& address, const std::string& name) {
  if (!IsSystemNumber(number)) return;
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.main[static_cast<size_t>(number)] = PageNoEntry{address, name};
}

void CPageNoList::SetFallback(int number, const std::string& address, const std::string& name) {
  if (number < 0 || number >= kNumbers) return;
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.fallback[static_cast<size_t>(number)] = PageNoEntry{address, name};
}

void CPageNoList::ClearSystem() {
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (int n = 0; n < kFirstUserNumber; ++n) t.main[static_cast<size_t>(n)] = PageNoEntry{};
}

void CPageNoList::ClearFallback() {
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (int n = 0; n < kFirstUserNumber; ++n) t.fallback[static_cast<size_t>(n)] = PageNoEntry{};
  for (int n : kHiddenPageNumbers) t.fallback[static_cast<size_t>(n)] = PageNoEntry{};
}

BOOL CPageNoList::HasMainAddress(int number) {
  if (number < 0 || number >= kNumbers) return FALSE;
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  return !t.main[static_cast<size_t>(number)].address.empty();
}

int CPageNoList::FindFreeUserNumber() {
  PageNoTable& t = State();
  std::lock_guard<std::mutex> lock(t.mutex);
  for (int n = kFirstUserNumber; n < kNumbers; ++n)
    if (t.main[static_cast<size_t>(n)].address.empty()) return n;
  return -1;
}

BOOL CPageNoList::IsHidden(int number) {
  return std::find(std::begin(kHiddenPageNumbers), std::end(kHiddenPageNumbers), number) != std::end(kHiddenPageNumbers);
}

void CPageNoList::RelocatePaths(const std::string& oldText, const std::string& newText, const std::string& folder) {
  if (oldText.empty() || newText.empty()) return;
  {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().folder = folder;
  }
  RewriteFileFolders(PageNoPath(folder), oldText, newText, FALSE);
}

std::string CPageNoList::GetFolder() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().folder;
}

std::string CPageNoList::GetFilePath() { return PageNoPath(GetFolder()); }
