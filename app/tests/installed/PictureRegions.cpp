#include "app/tests/installed/PictureRegions.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <unordered_map>

namespace {

// Darker than this (luminance 0 to 255) counts as the pages' dark.
constexpr int kDarkLuminance = 64;
// A gutter line holds at least this share of the gutter colour; a line of another colour up to this far from
// another gutter line (the active pane's outline) still belongs to the same gutter.
constexpr double kGutterShare = 0.9;
constexpr int kGutterGap = 2;
constexpr int kMinPaneSide = 40;
constexpr int kMaxCutDepth = 6;
// The caption band at a pane's top: its tab strip or title line.
constexpr int kCaptionBand = 20;
constexpr int kCaptionShareDivisor = 10;
constexpr int kOutline = 4;
// A chart's background fills at least this share of the pane body, and this share of its own span.
constexpr double kPlotShareOfPane = 0.1;
constexpr double kPlotFill = 0.5;
// A line across a plot covers this share of its width; a bar is an upright run at least kBarRun tall that ends
// within kBarReach rows of such a line; so many columns of bars make bars a person sees.
constexpr double kAcrossShare = 0.8;
constexpr int kBarRun = 3;
constexpr int kBarReach = 2;
// What a trace ignores: rows and columns that one colour covers this far (straight lines, grid, borders).
constexpr double kStraightShare = 0.4;
// A trace starts within this share of the plot's width from its left edge (at least kTraceStartMin columns),
// and rises and falls by at least kTraceRise rows.
constexpr double kTraceStartShare = 0.03;
constexpr int kTraceStartMin = 3;
constexpr int kTraceRise = 4;

int Luminance(COLORREF c) { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; }
bool IsDark(COLORREF c) { return Luminance(c) < kDarkLuminance; }

struct Band {
  int first;
  int last;
};

// The runs of gutter lines of an area: its columns (down) or its rows (across).
std::vector<Band> GutterBands(const ScreenPicture& picture, const CRect& area, COLORREF gutter, bool columns) {
  std::vector<Band> bands;
  const int first = columns ? area.left : area.top;
  const int end = columns ? area.right : area.bottom;
  const int length = columns ? area.Height() : area.Width();
  for (int i = first; i < end; ++i) {
    int count = 0;
    for (int j = 0; j < length; ++j)
      count += (columns ? picture.At(i, area.top + j) : picture.At(area.left + j, i)) == gutter;
    if (count < kGutterShare * length) continue;
    if (!bands.empty() && i - bands.back().last <= kGutterGap + 1)
      bands.back().last = i;
    else
      bands.push_back({i, i});
  }
  return bands;
}

// The area without the gutters along its edges (they belong to what surrounds it).
CRect TrimGutters(const ScreenPicture& picture, CRect area, COLORREF gutter) {
  for (bool columns : {true, false}) {
    const std::vector<Band> bands = GutterBands(picture, area, gutter, columns);
    int& low = columns ? area.left : area.top;
    int& high = columns ? area.right : area.bottom;
    const int lowEdge = low, highEdge = high;
    for (const Band& band : bands) {
      if (band.first <= lowEdge + kGutterGap) low = std::max(low, band.last + 1);
      if (band.last >= highEdge - 1 - kGutterGap) high = std::min(high, band.first);
    }
  }
  return area;
}

void CutPanes(const ScreenPicture& picture, CRect area, COLORREF gutter, int depth, std::vector<CRect>& panes) {
  area = TrimGutters(picture, area, gutter);
  if (area.Width() < kMinPaneSide || area.Height() < kMinPaneSide) return;
  if (depth < kMaxCutDepth) {
    for (bool columns : {true, false}) {
      const std::vector<Band> bands = GutterBands(picture, area, gutter, columns);
      if (bands.empty()) continue;
      int from = columns ? area.left : area.top;
      for (const Band& band : bands) {
        CRect piece = columns ? CRect(from, area.top, band.first, area.bottom)
                              : CRect(area.left, from, area.right, band.first);
        CutPanes(picture, piece, gutter, depth + 1, panes);
        from = band.last + 1;
      }
      CRect last = columns ? CRect(from, area.top, area.right, area.bottom)
                           : CRect(area.left, from, area.right, area.bottom);
      CutPanes(picture, last, gutter, depth + 1, panes);
      return;
    }
  }
  panes.push_back(area);
}

// The y of the pixels of one colour, column by column across an area, without the rows and columns that the
// colour covers as straight lines.
std::vector<std::vector<int>> TracePixels(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  std::vector<int> perRow(area.Height(), 0), perColumn(area.Width(), 0);
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (picture.At(x, y) == colour) {
        ++perRow[y - area.top];
        ++perColumn[x - area.left];
      }
  std::vector<std::vector<int>> columns(area.Width());
  for (int x = area.left; x < area.right; ++x) {
    if (perColumn[x - area.left] >= kStraightShare * area.Height()) continue;
    for (int y = area.top; y < area.bottom; ++y)
      if (picture.At(x, y) == colour && perRow[y - area.top] < kStraightShare * area.Width())
        columns[x - area.left].push_back(y);
  }
  return columns;
}

bool Touching(const std::vector<int>& a, const std::vector<int>& b) {
  // Both sorted: two pixels of neighbouring columns touch when their rows are at most one apart.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::abs(a[i] - b[j]) <= 1) return true;
    if (a[i] < b[j])
      ++i;
    else
      ++j;
  }
  return false;
}

}  // namespace

CRect FindPageArea(const ScreenPicture& picture, const CRect& client) {
  const CRect area = ClipToPicture(picture, client);
  auto longestRun = [&](bool row, int index) {
    int best = 0, run = 0;
    const int length = row ? area.Width() : area.Height();
    for (int i = 0; i < length; ++i) {
      const COLORREF c = row ? picture.At(area.left + i, index) : picture.At(index, area.top + i);
      run = IsDark(c) ? run + 1 : 0;
      best = std::max(best, run);
    }
    return best;
  };
  int top = -1, bottom = -1, left = -1, right = -1;
  for (int y = area.top; y < area.bottom; ++y) {
    if (2 * longestRun(true, y) < area.Width()) continue;
    if (top < 0) top = y;
    bottom = y + 1;
  }
  for (int x = area.left; x < area.right; ++x) {
    if (2 * longestRun(false, x) < area.Height()) continue;
    if (left < 0) left = x;
    right = x + 1;
  }
  if (top < 0 || left < 0) return CRect();
  return CRect(left, top, right, bottom);
}

std::vector<CRect> FindPanes(const ScreenPicture& picture, const CRect& page, COLORREF gutter) {
  std::vector<CRect> panes;
  CutPanes(picture, ClipToPicture(picture, page), gutter, 0, panes);
  // In reading order: row by row, left to right.
  std::sort(panes.begin(), panes.end(), [](const CRect& a, const CRect& b) {
    return a.top != b.top ? a.top < b.top : a.left < b.left;
  });
  return panes;
}

CRect PaneBody(const CRect& pane) {
  const int caption = std::max(kCaptionBand, pane.Height() / kCaptionShareDivisor);
  return CRect(pane.left + kOutline, pane.top + caption, pane.right - kOutline, pane.bottom - kOutline);
}

CRect OnlyPaneBody(const ScreenPicture& picture, const CRect& client, COLORREF gutter) {
  const CRect area = FindPageArea(picture, client);
  if (area.IsRectEmpty()) return CRect();
  const std::vector<CRect> panes = FindPanes(picture, area, gutter);
  return panes.size() == 1 ? PaneBody(panes.front()) : CRect();
}

double InkSpread(const ScreenPicture& picture, const CRect& area) {
  const CRect clipped = ClipToPicture(picture, area);
  if (clipped.IsRectEmpty()) return 0;
  const COLORREF main = MainColour(picture, clipped);
  std::vector<bool> column(clipped.Width(), false);
  int rows = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    bool ink = false;
    for (int x = clipped.left; x < clipped.right; ++x) {
      if (picture.At(x, y) == main) continue;
      ink = true;
      column[x - clipped.left] = true;
    }
    rows += ink;
  }
  const auto columns = std::count(column.begin(), column.end(), true);
  return std::min(static_cast<double>(rows) / clipped.Height(), static_cast<double>(columns) / clipped.Width());
}

CRect PaneUnderCaption(const CRect& pane) {
  return CRect(pane.left + kOutline, pane.top + kCaptionBand, pane.right - kOutline, pane.bottom - kOutline);
}

CRect ColourSpan(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  const CRect clipped = ClipToPicture(picture, area);
  CRect span;
  bool any = false;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      if (picture.At(x, y) != colour) continue;
      if (!any) {
        span = CRect(x, y, x + 1, y + 1);
        any = true;
      }
      span.left = std::min(span.left, x);
      span.right = std::max(span.right, x + 1);
      span.top = std::min(span.top, y);
      span.bottom = std::max(span.bottom, y + 1);
    }
  }
  return span;
}

CRect FindPlot(const ScreenPicture& picture, const CRect& pane) {
  const CRect area = ClipToPicture(picture, pane);
  const double areaPixels = static_cast<double>(area.Width()) * area.Height();
  if (areaPixels <= 0) return CRect();
  std::unordered_map<COLORREF, int> counts;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) ++counts[picture.At(x, y)];
  // The colours that could fill a plot, most frequent first.
  std::vector<std::pair<int, COLORREF>> candidates;
  for (const auto& [colour, count] : counts)
    if (count >= kPlotShareOfPane * areaPixels) candidates.push_back({count, colour});
  std::sort(candidates.rbegin(), candidates.rend());
  for (const auto& [count, colour] : candidates) {
    const CRect span = ColourSpan(picture, area, colour);
    // The pane's own background reaches round the whole pane; a plot's stops at the chart's axes.
    const bool wholePane = span.Width() >= area.Width() - 2 * kOutline && span.Height() >= area.Height() - 2 * kOutline;
    const double fill = static_cast<double>(count) / (static_cast<double>(span.Width()) * span.Height());
    if (!wholePane && fill >= kPlotFill) return span;
  }
  return CRect();
}

int CountBarColumns(const ScreenPicture& picture, const CRect& plot) {
  const CRect area = ClipToPicture(picture, plot);
  if (area.IsRectEmpty()) return 0;
  const COLORREF background = MainColour(picture, area);
  // The lines bars stand on or hang from: the plot's edges and the rows one colour crosses it with.
  std::set<int> lines = {area.top - 1, area.bottom};
  for (int y = area.top; y < area.bottom; ++y) {
    std::unordered_map<COLORREF, int> counts;
    for (int x = area.left; x < area.right; ++x) ++counts[picture.At(x, y)];
    for (const auto& [colour, count] : counts)
      if (colour != background && count >= kAcrossShare * area.Width()) lines.insert(y);
  }
  auto nearLine = [&](int y, int direction) {
    for (int step = 1; step <= kBarReach + 1; ++step)
      if (lines.count(y + direction * step)) return true;
    return false;
  };
  int columns = 0;
  for (int x = area.left; x < area.right; ++x) {
    bool bar = false;
    int y = area.top;
    while (y < area.bottom && !bar) {
      const COLORREF colour = picture.At(x, y);
      int end = y;
      while (end < area.bottom && picture.At(x, end) == colour) ++end;
      const bool onLine = lines.count(y) || lines.count(end - 1);
      if (colour != background && !onLine && end - y >= kBarRun && (nearLine(end - 1, 1) || nearLine(y, -1)))
        bar = true;
      y = end;
    }
    columns += bar;
  }
  return columns;
}

int PriceLineLength(const ScreenPicture& picture, const CRect& plot) {
  const CRect area = ClipToPicture(picture, plot);
  if (area.IsRectEmpty()) return 0;
  const COLORREF background = MainColour(picture, area);
  const int startColumns = std::max(kTraceStartMin, static_cast<int>(kTraceStartShare * area.Width()));
  std::set<COLORREF> starting;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < std::min(area.right, area.left + startColumns); ++x)
      if (picture.At(x, y) != background) starting.insert(picture.At(x, y));
  int best = 0;
  for (COLORREF colour : starting) {
    const std::vector<std::vector<int>> columns = TracePixels(picture, area, colour);
    for (int start = 0; start < startColumns && start < static_cast<int>(columns.size()); ++start) {
      if (columns[start].empty()) continue;
      int low = columns[start].front(), high = columns[start].back();
      int x = start;
      while (x + 1 < static_cast<int>(columns.size()) && Touching(columns[x], columns[x + 1])) {
        ++x;
        low = std::min(low, columns[x].front());
        high = std::max(high, columns[x].back());
      }
      if (high - low >= kTraceRise) best = std::max(best, x - start + 1);
    }
  }
  return best;
}

std::vector<CRect> FindWhiteFields(const ScreenPicture& picture, const CRect& band, int minWidth, int minHeight) {
  const COLORREF white = RGB(255, 255, 255);
  const CRect area = ClipToPicture(picture, band);
  // Boxes grow row by row from the white runs that overlap them; a row of text inside a field leaves a gap.
  constexpr int kRowGap = 3;
  std::vector<CRect> boxes;
  for (int y = area.top; y < area.bottom; ++y) {
    int x = area.left;
    while (x < area.right) {
      if (picture.At(x, y) != white) {
        ++x;
        continue;
      }
      int end = x;
      while (end < area.right && picture.At(end, y) == white) ++end;
      if (end - x >= minWidth) {
        CRect run(x, y, end, y + 1);
        bool merged = false;
        for (CRect& box : boxes) {
          if (y - box.bottom <= kRowGap && run.left < box.right && box.left < run.right) {
            box.UnionRect(box, run);
            merged = true;
            break;
          }
        }
        if (!merged) boxes.push_back(run);
      }
      x = end;
    }
  }
  boxes.erase(std::remove_if(boxes.begin(), boxes.end(), [&](const CRect& box) { return box.Height() < minHeight; }),
              boxes.end());
  std::sort(boxes.begin(), boxes.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
  return boxes;
}

std::vector<CRect> FieldRowBelow(const std::vector<CRect>& fields, int from) {
  // Fields of one row of a form share their top within a pixel or two.
  constexpr int kRowSlack = 3;
  const CRect* first = nullptr;
  for (const CRect& field : fields)
    if (field.top >= from && (first == nullptr || field.top < first->top)) first = &field;
  std::vector<CRect> row;
  if (first == nullptr) return row;
  for (const CRect& field : fields)
    if (std::abs(field.top - first->top) <= kRowSlack) row.push_back(field);
  std::sort(row.begin(), row.end(), [](const CRect& a, const CRect& b) { return a.left < b.left; });
  return row;
}

std::vector<CRect> FormRowBelow(const ScreenPicture& picture, const CRect& area, int from, size_t count,
                                int minWidth, int minHeight) {
  // The next row starts below the tops a row shares (FieldRowBelow's slack).
  constexpr int kNextRow = 4;
  const std::vector<CRect> fields = FindWhiteFields(picture, area, minWidth, minHeight);
  std::vector<CRect> row = FieldRowBelow(fields, from);
  while (!row.empty() && row.size() < count) row = FieldRowBelow(fields, row.front().top + kNextRow);
  return row;
}

std::vector<CRect> FindStatusBarTabs(const ScreenPicture& picture, const CRect& client) {
  // The tab strip's outline starts a few pixels in from the frame's left edge, runs well short of half its
  // width and lies in the bottom rows of the client area.
  constexpr int kStartSlack = 12;
  constexpr int kMinRun = 60;
  constexpr int kSearchRows = 40;
  constexpr int kLengthSlack = 4;
  constexpr int kMinTabWidth = 8;
  const CRect area = ClipToPicture(picture, client);
  struct Edge {
    int y = -1;
    int start = 0;
    int length = 0;
    COLORREF colour = 0;
  };
  auto edgeAt = [&](int y) {
    Edge edge;
    for (int x = area.left; x < area.left + kStartSlack && x < area.right; ++x) {
      const COLORREF colour = picture.At(x, y);
      int end = x;
      while (end < area.right && picture.At(end, y) == colour) ++end;
      // An outline is a line one pixel thick, unlike the bands of the bar's background.
      const int middle = (x + end) / 2;
      const bool thin = y > area.top && y + 1 < area.bottom && picture.At(middle, y - 1) != colour &&
                        picture.At(middle, y + 1) != colour;
      if (thin && end - x >= kMinRun && 2 * (end - x) < area.Width()) return Edge{y, x, end - x, colour};
    }
    return edge;
  };
  Edge bottom, top;
  for (int y = area.bottom - 1; y >= std::max(area.top, area.bottom - kSearchRows); --y) {
    const Edge edge = edgeAt(y);
    if (edge.y < 0) continue;
    if (bottom.y < 0) {
      bottom = edge;
    } else if (edge.colour == bottom.colour && edge.start == bottom.start &&
               std::abs(edge.length - bottom.length) <= kLengthSlack && bottom.y - edge.y > kMinTabWidth) {
      top = edge;
      break;
    }
  }
  std::vector<CRect> tabs;
  if (top.y < 0) return tabs;
  // A divider runs in the outline's colour from the top edge to the bottom one; a caption's glyph may hold a pixel
  // of that grey without being one.
  const auto divider = [&](int x) {
    for (int y = top.y + 1; y < bottom.y; ++y)
      if (picture.At(x, y) != top.colour) return false;
    return true;
  };
  int from = top.start;
  for (int x = top.start + 1; x < top.start + top.length; ++x) {
    if (!divider(x)) continue;
    if (x - from > kMinTabWidth) tabs.push_back(CRect(from + 1, top.y + 1, x, bottom.y));
    from = x;
  }
  return tabs;
}

std::vector<InkRun> FindInkRuns(const ScreenPicture& picture, const CRect& band, int gap) {
  // An outline runs in one colour down at least this share of the band's rows at the run's left edge and along
  // this share of the run's width at its top; a glyph's stroke (the left side of 回) does not do both.
  constexpr double kOutlineShare = 0.6;
  constexpr double kOutlineAcross = 0.8;
  const CRect area = ClipToPicture(picture, band);
  std::vector<InkRun> runs;
  if (area.IsRectEmpty()) return runs;
  // Each row's own main colour: a bar painted in a gradient from top to bottom has one per row.
  std::vector<COLORREF> main;
  for (int y = area.top; y < area.bottom; ++y) main.push_back(MainColour(picture, CRect(area.left, y, area.right, y + 1)));
  auto ink = [&](int x, int y) { return picture.At(x, y) != main[static_cast<size_t>(y - area.top)]; };
  auto inked = [&](int x) {
    for (int y = area.top; y < area.bottom; ++y)
      if (ink(x, y)) return true;
    return false;
  };
  auto outlined = [&](const CRect& rect) {
    const COLORREF corner = picture.At(rect.left, rect.top);
    int down = 0, across = 0;
    for (int y = rect.top; y < rect.bottom; ++y) down += picture.At(rect.left, y) == corner ? 1 : 0;
    for (int x = rect.left; x < rect.right; ++x) across += picture.At(x, rect.top) == corner ? 1 : 0;
    return down >= kOutlineShare * area.Height() && across >= kOutlineAcross * rect.Width();
  };
  int x = area.left;
  while (x < area.right) {
    if (!inked(x)) {
      ++x;
      continue;
    }
    int end = x + 1, flat = 0;
    for (int c = x + 1; c < area.right && flat < gap; ++c) {
      if (inked(c)) {
        end = c + 1;
        flat = 0;
      } else {
        ++flat;
      }
    }
    int top = area.bottom, bottom = area.top;
    for (int c = x; c < end; ++c)
      for (int y = area.top; y < area.bottom; ++y)
        if (ink(c, y)) {
          top = std::min(top, y);
          bottom = std::max(bottom, y + 1);
        }
    InkRun run;
    run.rect = CRect(x, top, end, bottom);
    run.boxed = outlined(run.rect);
    runs.push_back(run);
    x = end;
  }
  return runs;
}

int RightmostInk(const ScreenPicture& picture, const CRect& band) {
  const CRect area = ClipToPicture(picture, band);
  const COLORREF main = MainColour(picture, area);
  for (int x = area.right - 1; x >= area.left; --x)
    for (int y = area.top; y < area.bottom; ++y)
      if (picture.At(x, y) != main) return x;
  return area.left - 1;
}

namespace {

// The outline that frames and parts a strip of tabs.
constexpr COLORREF kTabOutline = 0x000000;
// A strip's first outline pixel lies this near the start of a line through it (a caption band's height).
constexpr int kTabStripReach = 20;
// The shortest run along a tab strip that is a tab: a tab holds a word.
constexpr int kTabMinLength = 10;
// How far into a tab, from the line through it, a click goes: well inside the smallest tab's outline.
constexpr int kTabClickDepth = 8;
// Page tabs stand this far left of the page area at most.
constexpr int kPageTabsReach = 40;

}  // namespace

std::vector<CRect> FindTabsOnLine(const ScreenPicture& picture, const CRect& line) {
  std::vector<CRect> tabs;
  const CRect clipped = ClipToPicture(picture, line);
  if (clipped.IsRectEmpty()) return tabs;
  const bool across = clipped.Height() == 1;
  const int length = across ? clipped.Width() : clipped.Height();
  auto at = [&](int i) {
    return across ? picture.At(clipped.left + i, clipped.top) : picture.At(clipped.left, clipped.top + i);
  };
  auto run = [&](int from, int to) {
    return across ? CRect(clipped.left + from, clipped.top, clipped.left + to, clipped.bottom)
                  : CRect(clipped.left, clipped.top + from, clipped.right, clipped.top + to);
  };
  const COLORREF background = MainColour(picture, clipped);
  int i = 0;
  while (i < length && i < kTabStripReach && at(i) != kTabOutline) ++i;
  if (i >= length || at(i) != kTabOutline) return tabs;
  while (i < length) {
    while (i < length && at(i) == kTabOutline) ++i;
    const int start = i;
    while (i < length && at(i) != kTabOutline) ++i;
    if (i >= length) break;
    if (i - start < kTabMinLength) continue;
    const CRect tab = run(start, i);
    if (MainColour(picture, tab) == background) break;
    tabs.push_back(tab);
  }
  return tabs;
}

std::vector<CRect> FindCaptionTabs(const ScreenPicture& picture, const CRect& pane) {
  for (int y = pane.top; y < pane.top + kCaptionBand; ++y) {
    std::vector<CRect> tabs = FindTabsOnLine(picture, CRect(pane.left, y, pane.right, y + 1));
    if (tabs.empty()) continue;
    for (CRect& tab : tabs) tab.bottom = tab.top + kTabClickDepth;
    return tabs;
  }
  return {};
}

std::vector<CRect> FindPageTabs(const ScreenPicture& picture, const CRect& area) {
  for (int x = area.left - 1; x >= area.left - kPageTabsReach; --x) {
    std::vector<CRect> tabs = FindTabsOnLine(picture, CRect(x, area.top - kCaptionBand, x + 1, area.bottom));
    if (tabs.empty()) continue;
    for (CRect& tab : tabs) tab.left = tab.right - kTabClickDepth;
    return tabs;
  }
  return {};
}

std::set<int> ColumnsOfColour(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  std::set<int> columns;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (picture.At(x, y) == colour) columns.insert(x);
  return columns;
}

int CountColumnRuns(const std::set<int>& columns) {
  int runs = 0;
  int last = -10;
  for (int x : columns) {
    if (x > last + 1) ++runs;
    last = x;
  }
  return runs;
}
