#pragma once
// CBucketOrderMgr: the one store of the order buckets for the whole run. It owns every bucket tab and its
// orders, keeps them in the user's OrderBucket.xml and tells every registered window of each change
// (WM_BUCKET_SYNC), so that two windows showing the same buckets stay in step. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CodePage.h"
#include "platform/core/WinTypes.h"

class CBucketTabItem;
class COrder;
struct GUID;

class CBucketOrderMgr {
 public:
  // The code page of the bucket files and names: GBK in the simplified Chinese edition, else Big5.
  static CodePage FileCodePage();
  CBucketOrderMgr();
  virtual ~CBucketOrderMgr();
  CBucketOrderMgr(const CBucketOrderMgr&) = delete;
  CBucketOrderMgr& operator=(const CBucketOrderMgr&) = delete;

  // Replaces every tab by those of <folder>/OrderBucket.xml; FALSE (the store empty, the file kept) when the
  // file is missing or unreadable.
  BOOL Load(const std::string& userDataFolder);
  // Writes every tab; an empty path is the file of the last Load (none before it: FALSE, nothing written).
  // The old file stays whole when the write fails.
  BOOL Save(const std::string& path);

  // A new tab of the group at the group's first position plus offset (else at the end); null when the group
  // has its 10 tabs already.
  CBucketTabItem* AddTab(HWND sender, const std::string& inst, int type, int offset, const std::string& name);
  BOOL RenameTab(HWND sender, const std::string& key, const std::string& name);
  void RemoveTab(HWND sender, const std::string& key);
  // Puts the group's tabs in the given order, position by position from the group's first (a null entry keeps
  // the tab at its place); FALSE at the first entry that does not fit.
  BOOL ReorderTabs(HWND sender, const std::string& inst, int type, const std::vector<CBucketTabItem*>* tabs);
  BOOL SetActiveTab(const std::string& inst, int type, int position);
  BOOL SetKeepOrder(const std::string& key, int value);
  CBucketTabItem* FindTab(const std::string& key) const;
  BOOL GetGroupTabs(const std::string& inst, int type, std::vector<CBucketTabItem*>* tabs) const;
  BOOL IsTabNameUsed(const std::string& inst, int type, const std::string& name) const;

  // Stores a copy of the order (the caller keeps its own) and hands back the copy's key, which the caller
  // writes into its own order so later updates and removals find the copy.
  BOOL AddOrder(HWND sender, const std::string& key, const COrder* order, std::string* orderKey);
  BOOL UpdateOrder(HWND sender, const std::string& key, COrder* order);
  void RemoveOrder(HWND sender, const std::string& key, COrder* order);

  void AddSyncWnd(HWND wnd);
  void RemoveSyncWnd(HWND wnd);

  static void FormatGuidText(const GUID& guid, std::string* text);

  const std::string& GetFilePath() const { return m_filePath; }
  // Every tab in the order they are shown and saved.
  std::vector<CBucketTabItem*> GetTabs() const;

 private:
  void DeleteAllTabs();
  int FirstTabOfGroup(const std::string& inst, int type) const;
  void Broadcast(int kind, HWND sender, const std::string& inst, int type, int index, CBucketTabItem* tab,
                 COrder* order);

  std::string m_filePath;
  std::map<std::string, CBucketTabItem*> m_tabIndex;
  std::vector<std::unique_ptr<CBucketTabItem>> m_tabs;
  std::vector<HWND> m_syncWnds;
};
