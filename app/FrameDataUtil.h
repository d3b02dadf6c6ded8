#pragma once
// The frame manager's small data services: copying a user's data files between two user folders, moving the
// main frames' registry settings to and from a per-user copy, the page-map address asked for after login, and
// the set of registered quote grids.

#include <set>
#include <string>
#include <vector>

class CRegistryStore;
class CUrlMacros;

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

  void RegisterQuoteGrid(const void* grid) { grids_.insert(grid); }
  void UnregisterQuoteGrid(const void* grid) { grids_.erase(grid); }
  size_t QuoteGridCount() const { return grids_.size(); }

 private:
  std::set<const void*> grids_;
};
