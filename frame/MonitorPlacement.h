#pragma once
// Where main frames go on the display monitors: the rules of the monitor list over plain rectangles, so they
// hold for any monitor layout a test or the platform hands in. Work rectangles are indexed by monitor index.

#include <vector>

#include "platform/ui/Rect.h"

// A main frame the monitor list knows: its frame number and the monitor it lies on (-1 none).
struct MonitorFrame {
  int frameNumber = 0;
  int monitor = -1;
};

// The first 16 monitors of an enumeration; the rest are skipped.
template <class T>
std::vector<T> CapMonitorList(const std::vector<T>& all);

// The monitor whose work rectangle has the largest intersection with the window rectangle (the later monitor
// on equal areas); -1 for a minimised window or one that meets no work area.
int MonitorFromWindowRect(const std::vector<CRect>& workRects, const CRect& windowRect, bool minimised);
// The preferred monitor when it is not negative and free of frames, else the first free one; -1 when every
// monitor has a frame.
int FindFreeMonitor(int monitorCount, const std::vector<MonitorFrame>& frames, int preferred);
// Among the monitors that no frame other than frameNumber occupies, the one whose work area meets rect most
// (the later on equal areas); the first such monitor when none meets it; -1 when there is none.
int ChooseMonitorFor(const std::vector<CRect>& workRects, const std::vector<MonitorFrame>& frames, int frameNumber,
                     const CRect& rect);
// Fits rect into the work area: cut to the work area's size, shifted in when it kept the reference's size,
// else the work area (same size) or the intersection; an empty result becomes the work area.
void FitRect(const CRect& work, const CRect& reference, CRect& rect);

// The place a main frame keeps: its frame's top-left corner (from its window rectangle, frame included) and its
// client area's size. The window layer creates a top-level window's frame at a rectangle's corner with the
// rectangle's size as its client area, so a frame created at its kept place comes back exactly, whatever frame
// the window manager draws and whenever it tells its extents.
CRect FramePlace(const CRect& windowRect, const CSize& clientSize);

template <class T>
std::vector<T> CapMonitorList(const std::vector<T>& all) {
  constexpr size_t kCap = 16;
  if (all.size() <= kCap) return all;
  return std::vector<T>(all.begin(), all.begin() + kCap);
}
