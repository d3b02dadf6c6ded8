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

// The bits of a thumb's position a scroll message's high word carries.
constexpr int kScrollMessagePositionBits = 0xFFFF;

// The position a thumb's scroll message names: the message carries only its low sixteen bits, as Windows' does,
// and the bar's track position (SIF_TRACKPOS) is the whole of it when its low bits are those.
inline int ThumbPosition(const SCROLLINFO& info, int position) {
  return (info.nTrackPos & kScrollMessagePositionBits) == (position & kScrollMessagePositionBits) ? info.nTrackPos
                                                                                                  : position;
}
