/*
 * Turns one key press into a command, a signed bar count and a handled flag, keeping no state and
 * leaving it to the caller to carry the command out.
 */
#include "ta/chartwnd/ChartKeyTable.h"

#include "platform/ui/Messages.h"

namespace chartwnd {

ChartKeyAction LookUpChartKey(int keyboardType, UINT key, BOOL ctrl, int visibleBars, int barCount,
                              int shiftReserve) {
  const bool pages = keyboardType > 0;
  // Keys of type 0 are never reported as handled, so the page's own keys still see them.
  const BOOL handled = pages ? TRUE : FALSE;
  // This test comes first because the next one takes Enter whether or not Ctrl is down.
  if (ctrl && (key == VK_RETURN || key == VK_UP)) return {ChartKeyCommand::MagnifyArea, 0, handled};
  if (key == VK_RETURN || key == VK_SPACE) return {ChartKeyCommand::NextArea, 0, handled};
  switch (key) {
    case VK_PRIOR:
      return {ChartKeyCommand::Scroll, pages ? 0 : 1 - visibleBars, FALSE};
    case VK_NEXT:
      return {ChartKeyCommand::Scroll, pages ? 0 : visibleBars - 1, FALSE};
    case VK_HOME:
      // With 200 bars and a reserve of 26, Home gives -225 and End 225.
      return {ChartKeyCommand::Scroll, pages ? 1 - barCount - shiftReserve : 0, handled};
    case VK_END:
      return {ChartKeyCommand::Scroll, pages ? barCount + shiftReserve - 1 : 0, handled};
    case VK_LEFT:
      // A page overlaps by one bar: with 50 visible bars Left gives -49.
      return {ChartKeyCommand::Scroll, pages ? 1 - visibleBars : -1, handled};
    case VK_RIGHT:
      return {ChartKeyCommand::Scroll, pages ? visibleBars - 1 : 1, handled};
    default:
      return {ChartKeyCommand::Scroll, 0, FALSE};
  }
}

}  // namespace chartwnd
