#pragma once
// The frame manager's small data services: copying a user's data files between two user folders, moving the
// main frames' registry settings to and from a per-user copy, the page-map address asked for after login, and
// the set of registered quote grids, the reload of every main frame's colour tables and the saving of every
// main frame's selected bookmark group.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/FrameSettings.h"

class CColorSet;
class CMainFrame;
class CRegistryStore;
class CUrlMacros;

// Where a main frame keeps its bookmark bar's selected group: the value below its settings key.
inline constexpr const char* kBookmarkBarSection = kFrameBookmarkSection;
inline constexpr const char* kBookmarkLastGroupValue = kValBookmarkLastGroup;
// The group written for a frame without a bookmark bar.
constexpr int kNoBookmarkGroup = -1;

// One main frame as the bookmark-group save sees it.
struct FrameBookmarkState {
  std::string settingsKey;           // the frame's settings key below HKEY_CURRENT_USER
  std::optional<int> selectedGroup;  // the bar's selected group; nothing when the frame has no bookmark bar
};

class CFrameDataUtil {
 public:
  // The folders and the Data files copied, in this order.
  static const std::vector<std::string>& UserDataFolders();
  static const std::vector<std::string>& UserDataFiles();

  // Copies the listed folders and Data files from one user folder to the other (first to second when
  // firstToSecond, else back); nothing when both are the same text. Missing sources are skipped, existing
  // targets replaced.
  static void CopyUserData(const std::string& first, const std::string& second, bool firstToSecond);
  // Copies a key with its values and sub-keys to another path of the same store, unless the target already
  // holds anything; deleteSource removes the source after the copy. TRUE when it copied.
  static bool CopyRegistryKey(CRegistryStore& store, const std::string& from, const std::string& to,
                              bool deleteSource);
  // For every main frame's settings key: "<key>\Setting" to "<key>\<user id>-Setting" (and the source deleted)
  // when toUserCopy, else back (the source kept).
  static void CopyFrameSettings(CRegistryStore& store, const std::vector<std::string>& frameKeys,
                                const std::string& userId, bool toUserCopy);
  // The page-map address: the template's macros expanded, then the edition code, data set and features filled in.
  static std::string PageMapUrl(const CUrlMacros& macros, const std::string& editionCode, const std::string& dataSet,
                                const std::string& features);

  // Every main frame's colour set (in frame order; null entries are frames without one) reloads one table:
  // ReloadFieldColors the per-field colours, ReloadSymbolColors the per-symbol colours, from the system
  // parameters' colour texts.
  static void ReloadFieldColors(const std::vector<CColorSet*>& colourSets);
  static void ReloadSymbolColors(const std::vector<CColorSet*>& colourSets);
  // Each main frame keeps a colour set of its own: every frame reloads the field (or symbol) table into it and
  // repaints.
  static void ReloadFrameColors(const std::vector<CMainFrame*>& frames, bool fields);
  // Every main frame, in order, writes its selected bookmark group as "LastGroup" of "BMBar" below its
  // settings key (-1 without a bookmark bar); the store is saved once at the end. FALSE when a frame has no
  // settings key or the store cannot be written (logged).
  static bool SaveBookmarkGroups(CRegistryStore& store, const std::vector<FrameBookmarkState>& frames);

  void RegisterQuoteGrid(const void* grid) { grids_.insert(grid); }
  void UnregisterQuoteGrid(const void* grid) { grids_.erase(grid); }
  size_t QuoteGridCount() const { return grids_.size(); }

 private:
  std::set<const void*> grids_;
};
