#include "trade/LoginInfo.h"

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "config/XmlText.h"

namespace {

std::string Cut(const char* text, size_t maxBytes) { return CutToCodePageBytes(text, CodePage::Big5, maxBytes); }

}  // namespace

CLoginInfo::CLoginInfo() = default;
CLoginInfo::~CLoginInfo() { Clear(); }

void CLoginInfo::SetPath(const std::string& folder) { filePath_ = ResolveWinPath(folder, "Kvs.cfg"); }

BOOL CLoginInfo::Init() { return LoadFile(); }

void CLoginInfo::Clear() {
  view_.clear();
  servers_.clear();
}

BOOL CLoginInfo::LoadFile() {
  if (filePath_.empty()) return FALSE;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, filePath_)) return FALSE;
  pugi::xml_node server = doc.select_node("/Config/Server").node();
  if (!server) return FALSE;
  if (pugi::xml_attribute hostSel = server.attribute("EnableHostSel"))
    enableHostSel_ = static_cast<short>(hostSel.as_int());
  for (pugi::xml_node child = server.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    auto entry = std::make_unique<KvsServerEntry>();
    entry->name = Cut(child.attribute("Name").as_string(), KvsServerEntry::kNameMax);
    entry->address = Cut(child.attribute("IP").as_string(), KvsServerEntry::kAddressMax);
    entry->path = Cut(child.attribute("Path").as_string(), KvsServerEntry::kPathMax);
    entry->backup = child.attribute("Backup").as_string()[0] == '1' ? 1 : 0;
    if (entry->address.empty() || entry->path.empty()) continue;
    view_.push_back(entry.get());
    servers_.push_back(std::move(entry));
  }
  return TRUE;
}
