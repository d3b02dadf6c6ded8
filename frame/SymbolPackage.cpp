/*
 * Carries user symbol lists between installations through a package file holding a count under its
 * head and one numbered text entry per list. Export fills each id from the list manager and writes
 * its list form; import parses the entries back into ids and hands them to the stock manager. Both
 * sides build entry keys with PackageItemKey from the same zero-based index, so they must change
 * together.
 */
#include "frame/SymbolPackage.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "data/StockMgrUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

namespace {

// The key of a list's entry.
constexpr char kSymbolList[] = "SymbolList";

}  // namespace

CSymbolPackage::CSymbolPackage(CStockMgrUtil* stockMgr) : stockMgr_(stockMgr) {}

bool CSymbolPackage::ExportSymbolLists(const std::string& folder, const std::string& name,
                                       const std::vector<std::string>& ids) const {
  CKVSymbolListMgr* lists = stockMgr_ != nullptr ? stockMgr_->GetSymbolListMgr() : nullptr;
  if (name.empty() || ids.empty() || lists == nullptr) return false;
  std::unique_ptr<CSSFile> package;
  const std::string path = (std::filesystem::path(folder) / name).string();
  if (ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package) < 0) return false;
  // The count goes in first and covers all ids; import relies on it to notice missing entries.
  if (!WritePackageInt(kPackageHead, kPackageCount, static_cast<std::int32_t>(ids.size()), package.get())) return false;
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    CListID id;
    // Sets only kind and id; SetNameAndList must then fill in name and rows before the list form
    // is written.
    id.SetData(kListUser, ids[i]);
    // A list that went away since the user chose it would travel as an empty list of no name.
    if (lists->FindSymbolList(kListUser, ids[i]) < 0 || !id.SetNameAndList(lists)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolPackage::ExportSymbolLists no list %s", ids[i].c_str());
      return false;
    }
    if (!WritePackageString(kPackageContent, PackageItemKey(kSymbolList, i), id.ToStringForList(), package.get()))
      return false;
  }
  // Success depends on Close as well, not just on the writes before it.
  return package->Close();
}

bool CSymbolPackage::ImportSymbolLists(const std::string& path) const {
  if (path.empty()) return false;
  std::unique_ptr<CSSFile> package;
  if (ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeRead, package) < 0) return false;
  const int count = ReadPackageInt(kPackageHead, kPackageCount, 0, package.get());
  // Lists are gathered here first, so a bad entry at index 2 returns before lists 0 and 1 have
  // been added.
  std::vector<CListID> found;
  for (int i = 0; i < count; ++i) {
    // Exists takes the full key, section and item joined, while ReadPackageString takes them
    // apart.
    const std::string key = kPackageContent + PackageItemKey(kSymbolList, i);
    // A count beyond the entries is a package cut short: what it holds is not what its maker wrote.
    if (!package->Exists(key)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolPackage::ImportSymbolLists %s lacks list %d", path.c_str(), i);
      return false;
    }
    const std::string text = ReadPackageString(kPackageContent, PackageItemKey(kSymbolList, i), "", package.get());
    if (text.empty()) continue;
    CListID id;
    if (!id.FromStringForList(text)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolPackage::ImportSymbolLists %s: list %d is no list", path.c_str(), i);
      return false;
    }
    found.push_back(std::move(id));
  }
  // Nothing to add counts as success, even without a list manager.
  if (found.empty()) return true;
  CKVSymbolListMgr* lists = stockMgr_ != nullptr ? stockMgr_->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return false;
  // Passes pointers into found, which must stay unchanged during the loop; saving once afterwards
  // covers all the lists.
  for (CListID& id : found) stockMgr_->AddSymbolList(&id);
  lists->SaveSymbolList();
  return true;
}
