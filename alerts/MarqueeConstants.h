#pragma once
// The numbers of the scrolling strips: their tick, layout, hit codes, cursors and tip texts.

#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"

// The tick the marquee's timer thread posts, and how often. (WM_USER + 3, the tick's number elsewhere, is the
// time-and-sales pane's refresh here: a message id has one owner in the program.)
constexpr UINT WM_MARQUEE_TICK = WM_USER + 5;
constexpr DWORD kMarqueeTickMs = 20;
// Item groups a marquee can hold, and the gap after each group in the strip.
constexpr int kMarqueeMaxGroups = 9;
constexpr int kMarqueeGroupGap = 20;
// A group is trimmed at a cycle's end only once it holds this many items.
constexpr int kMarqueeTrimThreshold = 10;
// Hit codes: group * 10000 + index * 10 + kind.
constexpr int kMarqueeHitGroup = 10000;
constexpr int kMarqueeHitIndex = 10;
constexpr int kMarqueeKindBackground = 0;
constexpr int kMarqueeKindItem = 1;
// Items: the spacing after each, the narrowest an item is, and a plain item's text before it is set.
constexpr int kMarqueeItemSpacing = 10;
constexpr int kMarqueeItemMinWidth = 20;
constexpr const char* kMarqueeItemDefaultText = "test";
// Cursors of the group-cursor resources: the background's, and the item's per colour style.
constexpr int kMarqueeBackgroundCursor = 995;
// Tool tips: at most this many characters; the text of a kind without a tip, and a plain item's tip.
constexpr int kMarqueeTipMaxChars = 80;
constexpr const char* kMarqueeNoToolTip = "無此 ToolTip";
constexpr const char* kMarqueeItemTipText = "MarqueeItemName";

// ---- The match and fills marquees ----
// The match marquee's window in the time-and-sales pane.
constexpr UINT kMarqueeMatchId = 9031;
// Entries each list of the match queue keeps: before the marquee is set up, and after.
constexpr int kMarqMatchInitialCapacity = 10;
constexpr int kMarqMatchCapacity = 400;
// The idle item's names: trades awaited (logged in, with the date and time) and not logged in.
constexpr UINT IDS_MARQUEE_MATCH_IDLE = 47247;
constexpr UINT IDS_MARQUEE_MATCH_LOGGED_OUT = 47248;
// Where an item's first text starts (match name, fill time), the gap before each further non-empty text, and
// the widths an item takes in item heights when it has no text, and after a match's last text.
constexpr int kMarqueeMatchNameX = 20;
constexpr int kMarqueeFillTimeX = 50;
constexpr int kMarqueeTextGap = 5;
constexpr int kMarqueeEmptyWidthHeights = 20;
constexpr int kMarqueeMatchTailHeights = 5;
// The least height of an item, and how much taller the fills' extra text is measured.
constexpr int kMarqueeMinItemHeight = 10;
constexpr int kMarqueeFillExtraPad = 5;
// A change's triangle: its box is the text height less this, set in by one pixel.
constexpr int kMarqueeTriangleShrink = 2;
// Hot kinds of a match item: the name (1), the price (2), the change (3).
constexpr int kMarqueeKindPrice = 2;
constexpr int kMarqueeKindChange = 3;
// The change text of a trade without a reference price, and the fill price's mark.
constexpr const char* kMarqueeNoChange = "--";
constexpr const char* kMarqueeFillPriceMark = " *";
