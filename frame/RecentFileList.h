#pragma once
// The main frame's recent-file list as its page commands use it: entry n for commands 57616-57631, and the
// removal of an entry that no longer opens. The list fills from the documents the user opens once the
// recent-file menu is built; until then nothing adds to it and the commands find no entry.

#include <string>
#include <vector>

#include "pages/document/RecentFileMgr.h"
#include "platform/core/WinTypes.h"

class CRecentFileList : public CRecentFileMgr {
 public:
  // The most recent entry first; at most 16 entries (the commands' range).
  static constexpr int kMaxEntries = 16;
  // Puts the text first (moving it there when it is listed already); FALSE for an empty text.
  BOOL Add(const std::string& text);
  // Entry n; FALSE (text emptied) outside the list.
  BOOL GetEntry(int n, std::string& text) const;
  // Removes every entry equal to the text; TRUE when one was there.
  BOOL Remove(const std::string& text);
  int GetCount() const { return static_cast<int>(m_entries.size()); }

 private:
  std::vector<std::string> m_entries;
};
