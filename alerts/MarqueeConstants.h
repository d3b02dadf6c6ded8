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
