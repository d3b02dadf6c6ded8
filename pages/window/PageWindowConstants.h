#pragma once
// Numbers of the page window and its split windows.

// Colour-set entries of the background between a page's frames: in bare full screen, and otherwise.
constexpr int kColorSplitBareBack = 2;
constexpr int kColorSplitBack = 0;

// The page tab strip: control id, its width on the left of the page window, the gap to the split window and
// the gap's colour; the tab font size.
constexpr unsigned kPageTabCtrlId = 9301;
constexpr int kPageTabGap = 3;
constexpr int kColorPageTabGap = 12;
constexpr int kPageTabFontSize = 13;
// The control id of each page's split window.
constexpr unsigned kPageSplitId = 1;

// Symbol and list routing: the texts a warrant frame's message window shows (an empty list name; the list name
// that means "no list", and what is shown for it) and the extended attributes whose "V1" value is read (the
// underlying of a warrant; the group of an index's component stocks).
constexpr unsigned IDS_PAGE_RULE_EMPTY_LIST = 35091;
constexpr unsigned IDS_PAGE_RULE_NO_LIST_NAME = 62902;
constexpr unsigned IDS_PAGE_RULE_NO_LIST = 62903;
constexpr int kExtAttrUnderlying = 101;
constexpr int kExtAttrComponentStocks = 10;
// The word of a page rule or list text that asks for a sort order.
constexpr const char* kSortWord = "sort";
