#pragma once
// The scroll steps the tick lists and tables share: the scroll code a key stands for, the position a scroll
// code moves to within the bar's range, and the whole of a thumb's position.

#include <algorithm>

#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"

// Page Up, Page Down, Up and Down as SB_PAGEUP, SB_PAGEDOWN, SB_LINEUP and SB_LINEDOWN; FALSE for other keys.
inline BOOL ScrollCodeOfKey(UINT key, UINT& code) {
  switch (key) {
    case VK_PRIOR: code = SB_PAGEUP; return TRUE;
    case VK_NEXT: code = SB_PAGEDOWN; return TRUE;
    case VK_UP: code = SB_LINEUP; return TRUE;
    case VK_DOWN: code = SB_LINEDOWN; return TRUE;
    default: return FALSE;
  }
}

// The bar's range, page and position for rows 0 to last (-1 for none), a page of page rows from row pos.
inline SCROLLINFO RowScrollInfo(int last, int page, int pos) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = std::max(last, 0);
  info.nPage = static_cast<UINT>(page);
  info.nPos = pos;
  return info;
}
// A bar with nothing to scroll: its range, page and position all cleared.
inline SCROLLINFO ClearedScrollInfo() {
  SCROLLINFO cleared;
  cleared.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  return cleared;
}

// From position S and page P: a line is one, a page P - 1 (the row at the edge stays in view), the thumb's codes
// its track position; clamped to [nMin, nMax - P + 1].
inline int ScrolledPosition(UINT code, const SCROLLINFO& info, int track) {
  const int s = info.nPos, p = static_cast<int>(info.nPage);
  int pos = s;
  switch (code) {
    case SB_LINEUP: pos = s - 1; break;
    case SB_LINEDOWN: pos = s + 1; break;
    case SB_PAGEUP: pos = s - p + 1; break;
    case SB_PAGEDOWN: pos = s + p - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = track; break;
    default: break;
  }
  return std::max(info.nMin, std::min(pos, info.nMax - p + 1));
}

// What ListScrollTarget answers for a code that moves nothing.
constexpr int kNoListScroll = -2147483647 - 1;

// The first row a scroll code moves a list of count rows to, visible of them in view from first: a line or a page
// up (never above 0), a line or a page down (the last page full once it is reached), the thumb's position; below 0
// means the top, kNoListScroll a code that moves nothing.
inline int ListScrollTarget(UINT code, int position, int first, int visible, int count) {
  switch (code) {
    case SB_LINEUP: return first - 1;
    case SB_LINEDOWN: return first + visible < count - 1 ? first + 1 : count - visible;
    case SB_PAGEUP: return std::max(0, first - visible);
    case SB_PAGEDOWN: return 2 * visible + first - 1 < count - 1 ? first + visible : count - visible;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return position;
    default: return kNoListScroll;
  }
}

// The bits of a thumb's position a scroll message's high word carries.
constexpr int kScrollMessagePositionBits = 0xFFFF;

// The position a thumb's scroll message names: the message carries only its low sixteen bits, as Windows' does,
// and the bar's track position (SIF_TRACKPOS) is the whole of it when its low bits are those.
inline int ThumbPosition(const SCROLLINFO& info, int position) {
  return (info.nTrackPos & kScrollMessagePositionBits) == (position & kScrollMessagePositionBits) ? info.nTrackPos
                                                                                                  : position;
}
