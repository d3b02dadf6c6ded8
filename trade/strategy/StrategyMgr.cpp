/*
 * Keeps the user's strategy records in memory and moves them between that list and an XML file.
 * Load remembers the path, which Save then uses by default, and sets aside a file it cannot read;
 * if even that fails, m_bKeepFile blocks saving over it. The vector owns the records, and lookups
 * lend out raw pointers. The functions at the end let other code reach the store through an
 * installed callback.
 */
#include "trade/strategy/StrategyMgr.h"

#include <cstdio>

#include <pugixml.hpp>

#include "config/XmlText.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Guid.h"

namespace {

constexpr const char* kRootElement = "V3Strategys";
constexpr const char* kUnreadableSuffix = ".unreadable";
constexpr int kMaxAsideNames = 1000;

// A free name beside the file for keeping an unreadable copy: <file>.unreadable, then .unreadable.1 ...
std::string AsideName(const std::string& path) {
  // With ".unreadable" and ".unreadable.1" taken, the result is ".unreadable.2".
  std::string name = path + kUnreadableSuffix;
  for (int i = 1; PathExists(name) && i < kMaxAsideNames; ++i) name = path + kUnreadableSuffix + "." + std::to_string(i);
  return name;
}

}  // namespace

std::string NewStrategyKey() { return FormatGuidText(CoCreateGuid()); }

int CStrategyMgr::Load(const std::string& folder) {
  // A second login: what changed since the last save goes to the file it came from before the store is refilled.
  if (!m_strPath.empty() && !m_bKeepFile) Save(m_strPath);
  Clear();
  m_bKeepFile = false;
  // "data" and "data/" both give "data/StrategyHistory.xml". The path is set before the file is
  // looked for, so a later Save can create it.
  m_strPath = folder.empty() || folder.back() == '/' ? folder + kStrategyHistoryFile : folder + "/" + kStrategyHistoryFile;
  if (!PathExists(m_strPath)) return 0;
  pugi::xml_document doc;
  pugi::xml_node root;
  // The root stays empty both when parsing fails and when the document has another root element;
  // the two are handled alike below.
  if (LoadXmlFile(doc, m_strPath)) root = doc.child(kRootElement);
  if (!root) {
    // The shut-down save would replace the user's kept strategies with nothing: keep the file under another name.
    const std::string aside = AsideName(m_strPath);
    if (std::rename(m_strPath.c_str(), aside.c_str()) == 0) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyMgr::Load: %s cannot be read; kept as %s", m_strPath.c_str(),
                aside.c_str());
    } else {
      m_bKeepFile = true;
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyMgr::Load: %s cannot be read nor moved aside; it is left as it is",
                m_strPath.c_str());
    }
    return 0;
  }
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    auto strategy = std::make_unique<CStrategyRecord>();
    if (strategy->Load(child)) m_arrStrategies.push_back(std::move(strategy));
  }
  return 1;
}

// The body is built in UTF-8 and converted as a whole. Characters the code page lacks become XML
// character references, so they are not lost.
std::string CStrategyMgr::Compose() const {
  std::string body = "<V3Strategys>\n";
  for (const auto& strategy : m_arrStrategies) strategy->AppendXml(body);
  body += "</V3Strategys>";
  const CodePage cp = m_bTraditional ? CodePage::Big5 : CodePage::Gbk;
  const char* declaration = m_bTraditional ? "<?xml version='1.0' encoding='big5' ?>\n"
                                           : "<?xml version='1.0' encoding='gb2312' ?>\n";
  return declaration + FromUtf8(body, cp, Unmappable::XmlReference);
}

int CStrategyMgr::Save(const std::string& path) {
  const std::string& target = path.empty() ? m_strPath : path;
  if (target.empty()) return 0;
  // The block covers the loaded path; a save to a different path goes through.
  if (m_bKeepFile && target == m_strPath) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyMgr::Save: %s was unreadable and is kept; not overwritten",
              target.c_str());
    return 0;
  }
  if (!WriteFileAtomic(target, Compose())) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStrategyMgr::Save: %s cannot be written", target.c_str());
    return 0;
  }
  return 1;
}

// Replaces whatever key the record had. The raw pointer stays usable for the return, as the vector
// now owns the same object.
std::string CStrategyMgr::AddStrategy(CStrategyRecord* strategy) {
  if (strategy == nullptr) return std::string();
  strategy->SetKey(NewStrategyKey());
  m_arrStrategies.emplace_back(strategy);
  return strategy->GetKey();
}

// An empty key matches nothing. The pointer stays valid while the vector grows, until its record
// is removed or the store is cleared or reloaded.
CStrategyRecord* CStrategyMgr::FindByKey(const std::string& key) const {
  if (key.empty()) return nullptr;
  for (const auto& strategy : m_arrStrategies)
    if (strategy->GetKey() == key) return strategy.get();
  return nullptr;
}

CStrategyRecord* CStrategyMgr::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_arrStrategies[static_cast<size_t>(index)].get() : nullptr;
}

// Destroys the record, so pointers obtained earlier for it dangle. Returning at once avoids using
// the iterator that erase invalidated.
int CStrategyMgr::RemoveByKey(const std::string& key) {
  for (auto it = m_arrStrategies.begin(); it != m_arrStrategies.end(); ++it)
    if (!key.empty() && (*it)->GetKey() == key) {
      m_arrStrategies.erase(it);
      return 1;
    }
  return 0;
}

// Later records move down by one: after removing index 2, the former 3 is at 2.
int CStrategyMgr::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return 0;
  m_arrStrategies.erase(m_arrStrategies.begin() + index);
  return 1;
}

namespace {
// A function-local static is built on first use, so installing a source does not depend on
// start-up order.
std::function<CStrategyMgr*()>& StoreSource() {
  static std::function<CStrategyMgr*()> source;
  return source;
}
}  // namespace

void SetStrategyStoreSource(std::function<CStrategyMgr*()> source) { StoreSource() = std::move(source); }

// Asks the source on each call and caches nothing, so callers must test for null.
CStrategyMgr* StrategyStore() { return StoreSource() ? StoreSource()() : nullptr; }
