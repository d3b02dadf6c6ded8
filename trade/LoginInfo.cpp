/*
 * Fills a server list from the first source that yields one and writes it back as XML in the code
 * page of the current language. Init drives the order of sources, and each loader appends, so Init
 * empties the list before it turns to the next source. Entries live in servers_, while view_ holds
 * plain pointers to the same objects in the same order, so both must grow and shrink together.
 * SetPath has to come first: without a path neither reading nor writing the file succeeds.
 */
#include "trade/LoginInfo.h"

#include <pugixml.hpp>

#include "config/AppRegConfig.h"
#include "config/XmlText.h"
#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "trade/login/LoginConstants.h"
#include "platform/core/XmlEscape.h"

namespace {

// maxBytes counts Big5 bytes, not characters, so a limit of 64 leaves room for about 32 Chinese
// characters.
std::string Cut(const char* text, size_t maxBytes) { return CutToCodePageBytes(text, CodePage::Big5, maxBytes); }


}  // namespace

CLoginInfo::CLoginInfo() = default;
CLoginInfo::~CLoginInfo() { Clear(); }

void CLoginInfo::SetPath(const std::string& folder) { filePath_ = ResolveWinPath(folder, "Kvs.cfg"); }

BOOL CLoginInfo::Init() {
  if (LoadFile()) return TRUE;
  Clear();
  if (LoadRegistry()) {
    // The old location goes only once the file holds its servers: after a failed write the next start must
    // still find them.
    if (SaveFile()) RetireRegistrySource();
    return TRUE;
  }
  Clear();
  // A failed write makes Init return FALSE, yet the default servers stay in the list.
  if (LoadResources()) return SaveFile();
  Clear();
  return FALSE;
}

BOOL CLoginInfo::AddServer(const std::string& text, BOOL isPrimary) {
  if (text.empty()) return FALSE;
  // Only the first slash divides: "host/a/b" gives address "host" and path "a/b", without the
  // slash itself.
  size_t slash = text.find('/');
  if (slash == std::string::npos) return TRUE;
  auto entry = std::make_unique<KvsServerEntry>();
  entry->address = Cut(text.substr(0, slash).c_str(), KvsServerEntry::kAddressMax);
  entry->path = Cut(text.substr(slash + 1).c_str(), KvsServerEntry::kPathMax);
  entry->backup = isPrimary ? 0 : 1;
  // The pointer is taken before the move, which leaves entry null; the object itself does not
  // move, so view_ stays valid when servers_ reallocates.
  view_.push_back(entry.get());
  servers_.push_back(std::move(entry));
  return TRUE;
}

BOOL CLoginInfo::LoadRegistry() {
  CAppRegConfig reg;
  if (!reg.Open(-2)) return FALSE;
  AddServer(reg.RegConfigLoadString(kLoginRegKvs, kLoginRegPrimary, ""), TRUE);
  AddServer(reg.RegConfigLoadString(kLoginRegKvs, kLoginRegBackup, ""), FALSE);
  return servers_.empty() ? FALSE : TRUE;
}

BOOL CLoginInfo::LoadResources() {
  AddServer(LoadString(IDS_LOGIN_DEFAULT_PRIMARY), TRUE);
  AddServer(LoadString(IDS_LOGIN_DEFAULT_BACKUP), FALSE);
  return servers_.empty() ? FALSE : TRUE;
}

BOOL CLoginInfo::RetireRegistrySource() {
  // Only the two values of the older location go: everything else under the machine key stays.
  CAppRegConfig reg;
  if (reg.Open(-2)) {
    reg.RegConfigDelete(kLoginRegKvs, kLoginRegPrimary);
    reg.RegConfigDelete(kLoginRegKvs, kLoginRegBackup);
  }
  return TRUE;
}

BOOL CLoginInfo::SaveFile() {
  if (filePath_.empty()) return FALSE;
  const bool simplified = kvRCFileGetLang() == "CN";
  // The code page must match the encoding named in the XML declaration, or the names would be read
  // back garbled.
  const CodePage cp = simplified ? CodePage::Gbk : CodePage::Big5;
  std::string text = simplified ? "<?xml version='1.0' encoding='gb2312' ?>\r\n" : "<?xml version='1.0' encoding='big5' ?>\r\n";
  text += "<Config>\r\n";
  text += StrFormat("<Server EnableHostSel='%d' >\r\n", enableHostSel_ == 1 ? 1 : 0);
  for (const auto& entry : servers_) {
    std::string line = StrFormat("<Kvs Name='%s' IP='%s' Path='%s' Backup='%d' />\r\n", EscapeXmlText(entry->name).c_str(),
                                 EscapeXmlText(entry->address).c_str(), EscapeXmlText(entry->path).c_str(), entry->backup);
    // A character the code page lacks goes in as a character reference, so a name reads back whole.
    text += FromUtf8(line, cp, Unmappable::XmlReference);
  }
  text += "</Server>\r\n</Config>";
  return WriteFileAtomic(filePath_, text) ? TRUE : FALSE;
}

void CLoginInfo::CopyServers(std::vector<const KvsServerEntry*>* out) const {
  if (out == nullptr) return;
  // The pointers handed out stay good only until Clear runs or this object is destroyed.
  out->insert(out->end(), view_.begin(), view_.end());
}

void CLoginInfo::Clear() {
  // The plain pointers go first, so view_ at no point refers to deleted entries.
  view_.clear();
  servers_.clear();
}

BOOL CLoginInfo::LoadFile() {
  if (filePath_.empty()) return FALSE;
  pugi::xml_document doc;
  if (!LoadXmlFile(doc, filePath_)) return FALSE;
  pugi::xml_node server = doc.select_node("/Config/Server").node();
  if (!server) return FALSE;
  // Without the attribute the former value of enableHostSel_ stays.
  if (pugi::xml_attribute hostSel = server.attribute("EnableHostSel"))
    enableHostSel_ = static_cast<short>(hostSel.as_int());
  for (pugi::xml_node child = server.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    auto entry = std::make_unique<KvsServerEntry>();
    entry->name = Cut(child.attribute("Name").as_string(), KvsServerEntry::kNameMax);
    entry->address = Cut(child.attribute("IP").as_string(), KvsServerEntry::kAddressMax);
    entry->path = Cut(child.attribute("Path").as_string(), KvsServerEntry::kPathMax);
    // A missing attribute reads as an empty string, whose first character is the terminator, so
    // the entry counts as primary.
    entry->backup = child.attribute("Backup").as_string()[0] == '1' ? 1 : 0;
    // An entry needs both address and path; the name may be empty.
    if (entry->address.empty() || entry->path.empty()) continue;
    view_.push_back(entry.get());
    servers_.push_back(std::move(entry));
  }
  // TRUE means that a Server element was found, even if it held no usable entry.
  return TRUE;
}
