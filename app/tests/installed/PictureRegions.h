#pragma once
// Where the parts of the main frame lie in a picture of the screen, found from the picture itself rather than
// from fixed positions, and the looks a person gives them: every pane of a page drawn, a chart's price line and
// its bars, the white fields of a form.

#include <set>
#include <vector>

#include "app/tests/installed/ScreenPicture.h"

// The page area inside the frame's client rectangle: the span of the rows and of the columns that run dark
// without a break over at least half the client (the colour sets paint the pages on dark; the frame's menu,
// tool bar, docked panes and status bar are light).
CRect FindPageArea(const ScreenPicture& picture, const CRect& client);

// The panes of a page area: the rectangles that its gutters of the frame colour cut it into. A gutter runs the
// whole length of what it divides, so the page is cut in turn across and down until no gutter is left. In
// reading order.
std::vector<CRect> FindPanes(const ScreenPicture& picture, const CRect& page, COLORREF gutter);

// The part of a pane that shows its content: without the caption band at its top and its outline.
CRect PaneBody(const CRect& pane);
// The part of a pane under its caption band: its content with the header line a pane draws first (a chart's
// latest close and volume, a table's title), where the figures of a symbol that trades seldom move first.
CRect PaneUnderCaption(const CRect& pane);

// The body of the only pane of a one-pane page in the frame's client rectangle: empty when the page area is not
// found or the gutters cut it into more panes.
CRect OnlyPaneBody(const ScreenPicture& picture, const CRect& client, COLORREF gutter);

// A pane draws its content when at least this share of its body differs from the body's main colour: a body
// with only a caption line or a title word stays below it.
constexpr double kDrawnInkShare = 0.02;

// How far the ink of an area spreads: the smaller of the share of its rows and the share of its columns that
// hold a pixel other than the area's main colour.
double InkSpread(const ScreenPicture& picture, const CRect& area);
// A page without a caption band (a module's page, a web page) draws its content when its ink spreads at least
// this far both ways, though a page of a few large links leaves most of it background: a word, a line or a
// scroll bar alone does not.
constexpr double kDrawnInkSpread = 0.1;

// The plot of a chart inside a pane: the span of the colour that fills most of a rectangle there (the chart's
// background) other than the pane's own background; empty when no such colour is found.
CRect FindPlot(const ScreenPicture& picture, const CRect& pane);

// A chart draws bars when they stand in at least this many columns, and a price line when it runs over at least
// this part of the plot's width (a twentieth: the first quarter hour of a trading day).
constexpr int kBarColumnsDrawn = 10;
constexpr int kPriceLineWidthDivisor = 20;

// The bars of a plot: how many columns hold an upright run of one colour that stands on a line across the plot
// (its bottom edge or an axis) or hangs from one.
int CountBarColumns(const ScreenPicture& picture, const CRect& plot);

// The columns of an area where a colour stands, and how many runs of neighbouring columns they make (a chart's
// columns of marks or boxes side by side, with gaps between them).
std::set<int> ColumnsOfColour(const ScreenPicture& picture, const CRect& area, COLORREF colour);
int CountColumnRuns(const std::set<int>& columns);

// The price line of a plot: the longest trace of one colour that starts at the plot's left edge (the session's
// or the series' start) and runs right while it rises and falls. Straight lines across the plot (grid, axes,
// reference prices) and text are no trace. Its length in columns.
int PriceLineLength(const ScreenPicture& picture, const CRect& plot);

// The white boxes (edit fields) inside `band`, left to right, each at least minWidth wide and minHeight tall.
std::vector<CRect> FindWhiteFields(const ScreenPicture& picture, const CRect& band, int minWidth, int minHeight);

// The fields of `fields` on the same row as the first one whose top lies at or below `from`, left to right.
std::vector<CRect> FieldRowBelow(const std::vector<CRect>& fields, int from);
// The first row of white fields of `area` below `from` that holds at least `count` of them (an order form's
// symbol, price and quantity): empty when none does.
std::vector<CRect> FormRowBelow(const ScreenPicture& picture, const CRect& area, int from, size_t count,
                                int minWidth, int minHeight);

// The tabs at the left end of the status bar (the bottom of the frame's client area): the boxes that one
// outline colour draws there, left to right, parted by dividers of that colour from the top edge to the bottom.
std::vector<CRect> FindStatusBarTabs(const ScreenPicture& picture, const CRect& client);

// The rightmost column of `band` that differs from the band's main colour; band.left - 1 when it is flat.
int RightmostInk(const ScreenPicture& picture, const CRect& band);

// Where the pixels of one colour lie in an area: their bounding box, empty when there are none.
CRect ColourSpan(const ScreenPicture& picture, const CRect& area, COLORREF colour);

// The runs of a band that hold ink (columns with a pixel other than its row's main colour), left to right, each
// parted from the next by at least `gap` columns of the main colours alone: the captions of a menu bar, a status
// bar's texts and buttons. Boxed: the run is framed by an outline (a button's or a pane's border), a line of one
// colour down its left edge over most of the band's height and along its top, not text.
struct InkRun {
  CRect rect;
  bool boxed = false;
};
std::vector<InkRun> FindInkRuns(const ScreenPicture& picture, const CRect& band, int gap);

// The tabs of a strip of boxes that black outlines frame and part (a pane's caption tabs, a page set's tabs down
// the side of the page), along a line one pixel thick (a row or a column) that runs through them just inside the
// strip's edge: the runs between the outline's pixels, from the first outline pixel near the line's start, until a
// run of the line's main colour (the band behind the strip) or one no outline closes. A run too short for a tab (a
// stroke of text) is passed over. Each as its run along the line.
std::vector<CRect> FindTabsOnLine(const ScreenPicture& picture, const CRect& line);
// The tabs of a pane's caption band, those of the first row across it that holds any, each as a box inside the tab
// (where a click picks it), left to right.
std::vector<CRect> FindCaptionTabs(const ScreenPicture& picture, const CRect& pane);
// The page tabs down the left side of a page area, those of the first column left of it that holds any, each as a
// box inside the tab, top to bottom.
std::vector<CRect> FindPageTabs(const ScreenPicture& picture, const CRect& area);
