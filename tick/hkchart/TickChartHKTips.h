#pragma once
// The tool tips of the Hong Kong module's intraday chart, free of the window: which lines the cursor touches, the
// tool id a tip is kept under (renewed when the cursor moves by 3 pixels) with the lines' mask in its low bits,
// and the tip text naming those lines.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

namespace hktips {

// The symbol's line and at most ten benchmark lines: bit 0 and bits 1 to 10 of a mask.
constexpr int kMaxLines = 11;
constexpr unsigned kMaskBits = 0x7FF;
// A tip cell is 3 pixels; 100 cells each way before the numbering repeats.
constexpr int kCellPixels = 3;
constexpr int kCellsPerAxis = 100;
constexpr UINT_PTR kColumnFactor = 10;
constexpr UINT_PTR kRowFactor = 1000;
constexpr UINT_PTR kIdShift = 65536;
constexpr int kHitRadius = 1;

// The tool id of a hit at (x, y) of a panel with a mask of lines; 0 (no tip) for an empty mask. Computed in the
// pointer-sized unsigned id, so every cell keeps its own id: in 32-bit signed arithmetic rows from the 34th cell
// on would overflow.
UINT_PTR ToolId(int x, int y, int panel, unsigned mask);
// The lines' mask an id carries.
inline unsigned MaskOf(UINT_PTR id) { return static_cast<unsigned>(id & kMaskBits); }
// The names of the lines whose bit the id carries (names[0] the symbol, names[i] benchmark i - 1), one a line.
std::string TipText(UINT_PTR id, const std::vector<std::string>& names);

// Whether the segment from a to b touches the rectangle: its corners do not all lie on one side of the segment's
// line and the segment's rows overlap the rectangle's rows.
bool SegmentTouches(const CRect& rect, CPoint a, CPoint b);
// The hit rectangle around a cursor point.
inline CRect HitRect(CPoint p) { return CRect(p.x - kHitRadius, p.y - kHitRadius, p.x + kHitRadius, p.y + kHitRadius); }

}  // namespace hktips
