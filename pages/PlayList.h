#pragma once
// Play lists: named lists of page addresses, each with a dwell time, that a main frame shows one after another
// (auto-play). One set for the whole program, kept in AutoPlayList.xml of the user data folder; each main frame
// may pick one list of the set for the rest of the run.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pages/PageListConstants.h"
#include "platform/core/WinTypes.h"

struct CPlayItem {
  std::string Name;
  std::string Url;
  int Time = kPlayItemDefaultTime;  // seconds
};

class CPlayList {
 public:
  CPlayList() = default;
  CPlayList(const std::string& name, const std::string& id) : m_name(name), m_id(id) {}

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetID() const { return m_id; }
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // FALSE out of range (the item is left alone).
  BOOL GetItem(int index, CPlayItem& item) const;
  void AddItem(const CPlayItem& item) { m_items.push_back(item); }

 private:
  std::string m_name;
  std::string m_id;
  std::vector<CPlayItem> m_items;
};

class CPlayListSet {
 public:
  // Empties the set, then reads AutoPlayList.xml of the folder; FALSE (the set empty) when the file is missing,
  // does not parse or has no AutoPlayList root.
  BOOL Load(const std::string& folder);
  // Writes the whole set to AutoPlayList.xml of the folder, replacing the file whole; FALSE when it cannot.
  BOOL Save(const std::string& folder) const;
  // The text Save writes (the XML header given, in UTF-8; Save converts it to the header's code page).
  std::string FileText(const std::string& header) const;
  // Deletes every list and forgets every frame's choice.
  void Clear();
  // Appends a list the set then owns; FALSE for none.
  BOOL Add(std::unique_ptr<CPlayList> list);
  // Index of the first list with exactly this identifier; -1 for none or an empty text.
  int FindByID(const std::string& id) const;
  BOOL GetAt(int index, const CPlayList*& list) const;
  CPlayList* GetAt(int index) const;
  int GetCount() const { return static_cast<int>(m_lists.size()); }
  BOOL RemoveByID(const std::string& id);
  // The new list takes the place of the list with that identifier.
  BOOL ReplaceByID(const std::string& id, std::unique_ptr<CPlayList> list);
  // The list a main frame plays, by the frame's number; -1 when it has none.
  int GetListForFrame(int frame) const;
  void SetListForFrame(int frame, int index) { m_frames[frame] = index; }
  // The list a main frame plays; none when it has not picked one (or its list is gone).
  const CPlayList* GetFrameList(int frame) const { return GetAt(GetListForFrame(frame)); }
  // When the user data folder moves: AutoPlayList.xml of the folder gets every occurrence of the old folder
  // text replaced (each line trimmed, the last one too). A file that cannot be written gives a message box.
  static void RewriteFolder(const std::string& oldText, const std::string& newText, const std::string& folder);
  static std::string FilePath(const std::string& folder);

 private:
  std::vector<std::unique_ptr<CPlayList>> m_lists;
  std::map<int, int> m_frames;
};

// The program's one set of play lists (loaded at start-up and with the user's libraries).
CPlayListSet& GetPlayListSet();

// A new list identifier: a fresh GUID written as 8-4-4-4-12 hex digits, the third group in lower case.
std::string NewListID();
