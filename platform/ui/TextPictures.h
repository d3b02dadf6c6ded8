#pragma once
// Pictures of texts drawn on a plain background (platform/ui only). A table repaints the same labels and figures on
// the same colour at every paint, and blending their glyphs again is most of what its paint costs. A text drawn
// from its cached line onto a picture that is one colour wherever its glyphs can reach leaves there what it leaves
// on any such place at the same fraction of a pixel: that result is kept once and copied in later, pixel for pixel
// what drawing the glyphs again gives. Anything else (another background, a transform, a composition mode, a
// window's own surface) draws the glyphs as before.

#include <cstdint>

#include <QPointF>
#include <QRect>

struct CachedLine;
class QImage;
class QPainter;

// One drawing of a line: what TryDrawTextPicture found out, for KeepTextPicture after the glyphs were drawn.
struct TextPictureAttempt {
  bool keep = false;  // the glyphs go onto a plain background inside the picture: their result can be kept
  QImage* image = nullptr;
  QRect deviceBox;  // where the glyphs can reach, in the picture's pixels
  QPoint whole;     // the whole-pixel origin the box is placed from
  struct Key {
    std::uint64_t line = 0;
    int phaseX = 0, phaseY = 0;  // the origin's fraction of a pixel, in 1/4096
    std::uint32_t ink = 0, background = 0;
    int format = 0, hints = 0;
    bool operator==(const Key&) const = default;
  } key;
};

// Draws the line at origin (the painter's coordinates) from a kept picture and answers true; false when the
// caller must draw the glyphs (then KeepTextPicture with the same attempt). clipArea: the rectangle the text is cut
// at, or null.
bool TryDrawTextPicture(QPainter* painter, const CachedLine& line, const QPointF& origin, const QRect* clipArea,
                        TextPictureAttempt& attempt);
void KeepTextPicture(const TextPictureAttempt& attempt);
// Whether pictures are used (on unless switched off); the previous state.
bool SetTextPicturesEnabled(bool enabled);
bool TextPicturesEnabled();

// Pixels beyond a glyph's outline its antialiasing (and a sub-pixel filter) may still reach.
constexpr int kGlyphReach = 3;
// Fractions of a pixel a place is told apart by: glyph positions are multiples of 1/64, centring halves them.
constexpr double kPhaseSteps = 4096.0;
// A coordinate's whole pixel (out) and its fraction in steps, or -1 when it is not a whole number of them.
int PictureTextPhase(double value, double& whole);
// Whether the picture is one opaque colour in the box (inside the picture), and which.
bool PlainIn(const QImage& image, const QRect& box, std::uint32_t& colour);
// The pictures the calling thread keeps (each drawing thread keeps its own).
int TextPictureCount();
