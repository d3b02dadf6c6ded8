#pragma once
// The folder drop-downs of the bookmark bar: a folder's entries are read from its element each time it drops
// down; every entry takes a command id from one counter shared by all bookmark drop-downs (25360-25510) and is
// recorded in the frame's drop-down map under that id, so that a choice finds its element again. A folder
// inside a drop-down opens a further drop-down of its own entries, read as it opens; its ids go back to the
// counter as it closes, so a sibling opened next takes them again (the ids are handed out stack-wise).

#include <algorithm>
#include <functional>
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
  // A closing nested drop-down gives back the ids from its first one on.
  static void GiveBack(UINT first) { s_next = std::min(s_next, first); }

 private:
  static inline UINT s_next = kCmdBookmarkPopupFirst;
};

// Where the entries of the drop-downs go: the frame's drop-down map (which outlives every drop-down) and the
// picture names of the icons of a bookmark and of a folder (empty: none).
struct BMPopupContext {
  BMCommandMap* popupMap = nullptr;
  std::function<std::string(UINT iconId)> iconName;
};

// Appends the entry of one element to menu: an ITEM as a command, a FOLDER as a nested drop-down that fills
// itself from its entries as it opens; records it in the drop-down map. FALSE for another tag or when the id
// range is used up.
BOOL BMAddPopupEntry(CMenu& menu, const TBBOOKMARKCMD& element, const BMPopupContext& context);
// Fills a top-level drop-down from the folder the bar button stands for: the counter starts again, the
// drop-down map is emptied, then every child element of the folder gets its entry. FALSE when nothing was added.
BOOL BMFillFolderPopup(CMenu& menu, const TBBOOKMARKCMD& folder, const BMPopupContext& context);
