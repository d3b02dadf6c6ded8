#pragma once
// Texts drawn glyph by glyph from pictures (platform/ui only). A table's figures change at every paint, so the
// picture of a whole text (TextPictures.h) is never met again, but its glyphs are: a glyph drawn at a fraction of a
// pixel onto a plain background leaves the same pixels wherever it stands at that fraction. A line drawn onto a
// plain background whose glyphs each reach pixels no other of its glyphs reaches is those glyphs' pictures side by
// side, pixel for pixel what blending its glyphs gives. Anything else (glyphs that share a pixel, another
// background, a transform, a cut, a clip, large glyphs) draws the glyphs as before.

#include <QImage>
#include <QPainter>

struct CachedLine;
class QPointF;
class QRect;

// Draws the line at origin (the painter's coordinates) from glyph pictures and answers true; false when the caller
// must draw the glyphs. clipArea: the rectangle the text is cut at, or null.
bool TryDrawGlyphPictures(QPainter* painter, const CachedLine& line, const QPointF& origin, const QRect* clipArea);
// Where drawing the line from a whole-pixel origin plus the fraction can change pixels, in that surface format and
// with those hints: the box of its glyphs' measured coverage, relative to the whole-pixel origin (empty for a line
// that draws nothing). False when a glyph's coverage cannot be told (large or wide glyphs, a position between
// phase steps).
bool GlyphLineCoverage(const CachedLine& line, const QPointF& fraction, QImage::Format format,
                       QPainter::RenderHints hints, QRect& covered);
// The lines the calling thread drew from glyph pictures so far.
long long GlyphPictureLineCount();
