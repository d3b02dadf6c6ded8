/*
 * Copies user files and registry settings from one place to another, builds the page-map address,
 * and carries colour reloads and bookmark saves to each main frame. The methods defined here are
 * static and work only on what the caller passes in. File copying logs a failed file and goes on
 * with the next. Registry work happens in the caller's store, which is told to save once the
 * changes of a call are made.
 */
#include "app/FrameDataUtil.h"

#include <filesystem>
#include <system_error>

#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "app/UrlMacros.h"
#include "config/ColorSet.h"
#include "data/SystemFileStore.h"
#include "frame/MainFrame.h"
#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"
#include "platform/core/RegistryStore.h"

namespace fs = std::filesystem;

namespace {

const char* const kPageMapTemplate =
    "http://[VESKA.HTMLSERVER]/z/xz/pagemapjsonzr.xwnhtm?App={Appid}&sFilter={filter}&sFeatures={features}";

// Each file is copied whole or not at all, so an interrupted copy never leaves a half-written page or list in
// the other user's folders.
void CopyOneFile(const std::string& from, const std::string& to) {
  if (!CopyFileAtomic(from, to))
    MainLog()(kShellLogFailure).Write("CopyUserData: %s not copied: error %lu", from.c_str(),
                                      static_cast<unsigned long>(GetLastError()));
}

// Merges into the target: files with the same relative path are replaced, while files found only
// in the target stay.
void CopyTree(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (!fs::exists(from, ec)) return;  // a missing source is skipped
  fs::create_directories(to, ec);
  // Advancing sets ec anew, so an error in reading the tree ends the walk and reaches the log
  // below. A file that cannot be copied is logged by CopyOneFile and does not stop the others.
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // The path below the source is kept: with from "a" and to "b", the file a/x/y.xml goes to
    // b/x/y.xml.
    const fs::path target = fs::path(to) / fs::relative(it->path(), from);
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
    } else if (it->is_regular_file(ec)) {
      CopyOneFile(it->path().string(), target.string());
    }
  }
  if (ec) MainLog()(kShellLogFailure).Write("CopyUserData: %s not copied: %s", from.c_str(), ec.message().c_str());
}

// Creates the target key before reading the source, so a key without values or sub-keys is copied
// too, then calls itself for each sub-key. The target must not lie below the source: the sub-key
// list would then contain the new key, and the recursion would not end.
void CopyKeyTree(CRegistryStore& store, const std::string& from, const std::string& to) {
  store.CreateKey(to);
  if (auto names = store.ValueNames(from)) {
    for (const std::string& name : *names) {
      if (auto value = store.GetValue(from, name)) store.SetValue(to, name, *value);
    }
  }
  if (auto keys = store.SubKeyNames(from)) {
    for (const std::string& key : *keys) CopyKeyTree(store, from + "\\" + key, to + "\\" + key);
  }
}

}  // namespace

const std::vector<std::string>& CFrameDataUtil::UserDataFolders() {
  static const std::vector<std::string> folders = {"\\Favorite", "\\Layout", "\\Page",  "\\Recent",
                                                   "\\Sound",    "\\Cloud",  "\\Plugin"};
  return folders;
}

const std::vector<std::string>& CFrameDataUtil::UserDataFiles() {
  static const std::vector<std::string> files = {
      CSystemFileStore::kSystemFile, CSystemFileStore::kTitleFile, "TitleList.xml",  "SymbolList.xml",
      "AutoPlayList.xml",            "SysParam.xml",               "BookMark.xml",   "minimode.xml",
      "MiniTradeQuote.xml",          "ChartStyle.xml",             "OrderBucket.xml", "CommonPage.xml",
      "AlertList.xml",               "TradeSetting.xml",           "StrategyHistory.xml"};
  return files;
}

void CFrameDataUtil::CopyUserData(const std::string& first, const std::string& second, bool firstToSecond) {
  if (first == second) return;
  const std::string& from = firstToSecond ? first : second;
  const std::string& to = firstToSecond ? second : first;
  CreateFolderTree(to);
  for (const std::string& folder : UserDataFolders()) CopyTree(ResolveWinPath(from, folder), ResolveWinPath(to, folder));
  // Data is not one of the folders copied whole. Its files are picked by name, so whatever else
  // lies there stays behind.
  const std::string toData = ResolveWinPath(to, "\\Data");
  CreateFolderTree(toData);
  for (const std::string& file : UserDataFiles()) {
    const std::string source = ResolveWinPath(from, "\\Data\\" + file);
    // Tested first, so that a file the user never had is not logged as a failed copy.
    if (PathExists(source)) CopyOneFile(source, ResolveWinPath(to, "\\Data\\" + file));
  }
}

bool CFrameDataUtil::CopyRegistryKey(CRegistryStore& store, const std::string& from, const std::string& to,
                                     bool deleteSource) {
  if (!store.KeyExists(from)) return false;
  auto values = store.ValueNames(to);
  auto keys = store.SubKeyNames(to);
  // An existing but empty target does not block the copy; a single value or sub-key does, so
  // settings already there are not mixed with the source's.
  if ((values && !values->empty()) || (keys && !keys->empty())) return false;  // the target holds something
  CopyKeyTree(store, from, to);
  if (deleteSource) store.DeleteTree(from);
  store.Save();
  return true;
}

void CFrameDataUtil::CopyFrameSettings(CRegistryStore& store, const std::vector<std::string>& frameKeys,
                                       const std::string& userId, bool toUserCopy) {
  // For key K and user id U1, the pair is K\Setting and K\U1-Setting. Deleting the shared key on
  // the way to the user copy matters for the way back, because CopyRegistryKey refuses a target
  // that holds anything.
  for (const std::string& key : frameKeys) {
    const std::string shared = key + "\\Setting";
    const std::string own = key + "\\" + userId + "-Setting";
    if (toUserCopy) {
      CopyRegistryKey(store, shared, own, true);
    } else {
      CopyRegistryKey(store, own, shared, false);
    }
  }
}

std::string CFrameDataUtil::PageMapUrl(const CUrlMacros& macros, const std::string& editionCode,
                                       const std::string& dataSet, const std::string& features) {
  // The macros are expanded before the values go in, so the values themselves are not searched for
  // macros. This relies on the expansion leaving the three marks in braces alone.
  std::string url = macros.ExpandUrlMacros(kPageMapTemplate);
  ReplaceAll(url, "{Appid}", editionCode);
  ReplaceAll(url, "{filter}", dataSet);
  ReplaceAll(url, "{features}", features);
  return url;
}

void CFrameDataUtil::ReloadFieldColors(const std::vector<CColorSet*>& colourSets) {
  for (CColorSet* colours : colourSets) {
    if (colours != nullptr) colours->LoadFieldColors();
  }
}

void CFrameDataUtil::ReloadSymbolColors(const std::vector<CColorSet*>& colourSets) {
  for (CColorSet* colours : colourSets) {
    if (colours != nullptr) colours->LoadSymbolColors();
  }
}

void CFrameDataUtil::ReloadFrameColors(const std::vector<CMainFrame*>& frames, bool fields) {
  std::vector<CColorSet*> sets;
  // The pointers refer to sets owned by the frames and are used only during this call. A null
  // frame gives a null entry, which the reload skips.
  for (CMainFrame* frame : frames) sets.push_back(frame != nullptr ? &frame->GetColorSet() : nullptr);
  if (fields) {
    ReloadFieldColors(sets);
  } else {
    ReloadSymbolColors(sets);
  }
  // A second loop, so that repainting starts only after each set has its new table.
  for (CMainFrame* frame : frames)
    if (frame != nullptr) frame->RepaintColors();
}

bool CFrameDataUtil::SaveBookmarkGroups(CRegistryStore& store, const std::vector<FrameBookmarkState>& frames) {
  bool allWritten = true;
  // A frame that fails does not stop the rest: with three frames and no key for the second, the
  // first and third are still written and saved, and the result is false.
  for (const FrameBookmarkState& frame : frames) {
    if (frame.settingsKey.empty()) {
      MainLog()(kShellLogFailure).Write("SaveBookmarkGroups: a main frame has no settings key");
      allWritten = false;
      continue;
    }
    // The group is stored as an unsigned DWORD, so -1 becomes 0xFFFFFFFF and a reader has to cast
    // it back to int.
    const int group = frame.selectedGroup.value_or(kNoBookmarkGroup);
    const std::string key = frame.settingsKey + "\\" + kBookmarkBarSection;
    if (!store.SetValue(key, kBookmarkLastGroupValue, RegValue::Dword(static_cast<DWORD>(group)))) {
      MainLog()(kShellLogFailure).Write("SaveBookmarkGroups: %s not written", key.c_str());
      allWritten = false;
    }
  }
  // Without frames nothing has changed, so the store is not saved and the result is true.
  if (!frames.empty() && !store.Save()) {
    MainLog()(kShellLogFailure).Write("SaveBookmarkGroups: the registry file %s cannot be written",
                                      store.File().c_str());
    return false;
  }
  return allWritten;
}
