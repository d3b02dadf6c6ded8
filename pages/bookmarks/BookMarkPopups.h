#pragma once
// The folder drop-downs of the bookmark bar: a folder's entries are read from its element each time it drops
// down; every entry takes a command id from one counter shared by all bookmark drop-downs (25360-25510) and is
// recorded in the frame's drop-down map under that id, so that a choice finds its element again. A folder
// inside a drop-down opens a further drop-down of its own entries, read as its parent drops down.

#include <map>
#include <string>

#include "pages/bookmarks/BookMarkStore.h"

class CMenu;

using BMCommandMap = std::map<UINT, TBBOOKMARKCMD>;

// A caption of at most 16 bytes of the code page: a longer text is cut after the character that reaches or
// passes byte 16 (a two-byte character is never split) and "..." is appended.
std::string BMShortCaption(const std::string& text);

// The shared id counter. A top-level drop-down starts it again at 25360; its nested drop-downs continue from
// where it stands.
class CBMPopupIds {
 public:
  static void ResetTop() { s_next = kCmdBookmarkPopupFirst; }
  // The next id, or 0 once the range is used up.
  static UINT Take();
  static UINT Next() { return s_next; }

 private:
  static inline UINT s_next = kCmdBookmarkPopupFirst;
};

// Appends the entry of one element to menu: an ITEM as a command, a FOLDER as a nested drop-down filled from
// its own entries; records it in popupMap. FALSE for another tag or when the id range is used up.
BOOL BMAddPopupEntry(CMenu& menu, const TBBOOKMARKCMD& element, BMCommandMap& popupMap);
// Fills a top-level drop-down from the folder the bar button stands for: the counter starts again, the
// drop-down map is emptied, then every child element of the folder gets its entry. FALSE when nothing was added.
BOOL BMFillFolderPopup(CMenu& menu, const TBBOOKMARKCMD& folder, BMCommandMap& popupMap);
