#pragma once
// The recent-file list of a main frame (the numbered items 57616-57631 of its File menu): each recorded page
// document saves a copy of itself into the user's recent folder and the list keeps the copy's path, so an entry
// opens the page as it was when recorded. The frame sizes it, loads it from and saves it to its registry section,
// and fills its menu placeholder from it.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CAppRegConfig;
class CCmdUI;
class CMenu;
class CkvDoc;

class CRecentFileMgr {
 public:
  static constexpr int kMaxSlots = 9;
  // The copies the recent folder keeps at most; each record deletes at most two older ones.
  static constexpr int kPurgeLimit = 100;
  static constexpr int kPurgeAttempts = 2;
  static constexpr UINT kFirstCommand = 57616;
  static constexpr UINT kLastCommand = 57631;

  CRecentFileMgr() = default;
  virtual ~CRecentFileMgr() { m_paths.clear(); }

  // Empties the list and gives it n slots (0 to 8; anything else 9). FALSE when it cannot be sized.
  BOOL SetMaxCount(int n);
  int GetMaxCount() const { return static_cast<int>(m_paths.size()); }
  // Reads Count and "Recent%d" of the section; paths come back into the current user's folder.
  void Load(const CAppRegConfig& config, const std::string& section);
  // Writes the entries up to the first free slot with the user's folder as "[VESKA.USER]", then Count.
  void Save(CAppRegConfig& config, const std::string& section) const;
  // Records a document: a copy of it is saved into the recent folder and put at the top. FALSE for a document
  // the list does not take or a copy that cannot be saved.
  virtual BOOL AddDocument(CkvDoc& document);
  // Puts a path at the top; an entry of the same file title leaves its place instead of the last one.
  void PutFirst(const std::string& path);
  // Entry n; empty outside the list or for a free slot.
  std::string GetAt(int n) const;
  // The entries in use (up to the first free slot).
  int GetCount() const;
  // Removes the first entry equal to the text without case; FALSE for an empty text, a link or none found.
  BOOL Remove(const std::string& text);
  void RemoveAt(int n);
  void Clear();
  // The user's files moved from oldFolder to newFolder: an entry inside oldFolder becomes its copy in newFolder,
  // or leaves the list when newFolder holds none, so the list names no copy of the folder left behind.
  void FollowFolder(const std::string& oldFolder, const std::string& newFolder);
  // Puts one item per entry ("&n title", commands 57616 up) after the placeholder item (command 57616) of the
  // menu, dropping those of an earlier fill; the placeholder is hidden (removed). appReady FALSE greys them.
  // FALSE when the menu holds no placeholder.
  BOOL FillMenu(CMenu& menu, BOOL appReady);
  // The placeholder's own update: with no entry it shows its caption greyed.
  void UpdateItemCaption(CCmdUI& cmdUI) const;

  // The path of the copy of a document titled so: the recent folder, the title as one safe file name, the page
  // extension; empty when the title cannot be one file name.
  static std::string CopyPathForTitle(const std::string& folder, const std::string& title);
  // The file title of a path: after the last separator, before its last '.'.
  static std::string FileTitleOf(const std::string& path);
  // A stored path brought into the current user's folder (userFolder: "/name" or empty), and back.
  static std::string ToUserFolder(const std::string& stored, const std::string& userFolder);
  static std::string ToStoredForm(const std::string& path, const std::string& userFolder);
  // Deletes the least recently used copies of the folder while more than limit remain (at most two).
  static void PurgeFolder(const std::string& folder, int limit);

 private:
  std::vector<std::string> m_paths;
  std::string m_placeholderCaption;
  std::string m_userId;
};
