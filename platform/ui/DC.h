#pragma once
// CDC: a Win32-style drawing context (text colour, background mode, selected font and bitmap) over a painter.
// A window's OnPaint gets one over its widget; a memory DC (CreateCompatibleDC + SelectObject(CBitmap*))
// draws into a bitmap that BitBlt or TransparentBlt then copies.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CBitmap;
class CBrush;
class CFont;
class CPen;
class CRgn;
struct DCImpl;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;

constexpr DWORD SRCCOPY = 0x00CC0020;
// PatBlt's raster operations: fill with the brush, invert what is there where the brush is white (its black
// pixels leave it), or invert everything.
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;

// Mapping modes: MM_TEXT draws one logical unit to one device pixel; MM_ANISOTROPIC stretches the window extent
// onto the viewport extent, each axis on its own; MM_ISOTROPIC does so at one scale for both axes, the viewport
// extent of the axis that would stretch more narrowed to the other's scale (its sign kept).
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int NUMCOLORS = 24;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

class CDC {
 public:
  CDC();
  explicit CDC(std::unique_ptr<DCImpl> impl);
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory DC; it draws once a bitmap is selected into it.
  BOOL CreateCompatibleDC(CDC* other);
  BOOL DeleteDC();
  // Whether the DC has a surface to draw on.
  bool HasSurface() const;

  CBitmap* SelectObject(CBitmap* bitmap);
  CFont* SelectObject(CFont* font);
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;

  void FillSolidRect(const CRect& rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  // The dotted frame that marks the focused item, just inside the rectangle; drawn inverting what is under it,
  // so a second call takes it away as on Windows.
  void DrawFocusRect(const CRect& rect);
  // Draws text in the rectangle by the DT_* format; with DT_CALCRECT it only measures, widening or narrowing
  // the rectangle's right and setting its bottom to the text's extent. Returns the text height.
  int DrawText(const std::string& text, CRect* rect, UINT format);
  int DrawText(const std::string& text, CRect& rect, UINT format) { return DrawText(text, &rect, format); }
  BOOL TextOut(int x, int y, const std::string& text);
  CSize GetTextExtent(const std::string& text) const;
  // The area a paint has to cover: for a window's paint DC the invalidated area's bounds, for a memory DC the
  // selected bitmap, in either case narrowed to the clip region's bounds when one is selected. Returns NULLREGION
  // (1) when empty, COMPLEXREGION (3) for a clip of several rectangles, else SIMPLEREGION (2).
  int GetClipBox(CRect* rect) const;
  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop = SRCCOPY);
  // Copies the source area scaled onto the destination area (SRCCOPY only), each source pixel repeated, not
  // blended.
  BOOL StretchBlt(int xDest, int yDest, int wDest, int hDest, CDC* src, int xSrc, int ySrc, int wSrc, int hSrc,
                  DWORD rop = SRCCOPY);
  // Copies the source area, leaving out every pixel of the transparent colour (0x00BBGGRR).
  BOOL TransparentBlt(int xDest, int yDest, int wDest, int hDest, CDC* src, int xSrc, int ySrc, int wSrc,
                      int hSrc, COLORREF transparent);
  // The colour at a point (CLR_INVALID outside the surface).
  COLORREF GetPixel(int x, int y) const;

  // Lines and shapes with the selected pen and brush. Rectangle and Ellipse cover left..right-1 and
  // top..bottom-1, as GDI does; LineTo draws up to, not including, its end point.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  int SetROP2(int mode);
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
  BOOL Polyline(const CPoint* points, int count);
  // Several polylines in one call: counts[i] points each, taken one after the other from points (a count below 2
  // draws nothing and skips its points). Each is stroked as Polyline strokes it.
  BOOL PolyPolyline(const CPoint* points, const DWORD* counts, int polylines);
  BOOL Polygon(const CPoint* points, int count);
  BOOL Rectangle(const CRect& rect);
  BOOL Ellipse(const CRect& rect);
  // The part of the ellipse inscribed in the rectangle from the ray through start to the ray through end, counter-
  // clockwise on the screen as GDI's default arc direction runs; Arc strokes it with the pen, Chord closes it with
  // the line between its ends and fills it with the brush. Equal rays draw the whole ellipse, as GDI does.
  BOOL Arc(const CRect& rect, CPoint start, CPoint end);
  BOOL Chord(const CRect& rect, CPoint start, CPoint end);
  // A rectangle with rounded corners, each corner a quarter of an ellipse corner.x wide and corner.y high.
  BOOL RoundRect(const CRect& rect, CPoint corner);
  void FillRect(const CRect& rect, CBrush* brush);
  // The rectangle (x, y, width, height) with the selected brush (white without one) by PATCOPY, PATINVERT or
  // DSTINVERT. PATINVERT and DSTINVERT done twice leave what was there; on the screen DC (CScreenDC) they invert
  // the windows under the rectangle until done again. FALSE for another operation or without a surface.
  // PATINVERT is exact for white, black and half-tone brushes (what trackers use); other colours are taken as
  // their difference with what is there.
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  // The one half-tone brush of the program.
  static CBrush* GetHalftoneBrush();
  // Clipping, as GDI does it: the DC keeps a clip region in device pixels (none at first: everything may be
  // drawn). SelectClipRgn takes a copy of the region (the caller may delete it at once); null removes the clip.
  // IntersectClipRect and ExcludeClipRect narrow the clip by a rectangle in logical units. Each answers the kind
  // of clip that results (NULLREGION, SIMPLEREGION, COMPLEXREGION of Rgn.h), RGN_ERROR without a surface.
  int SelectClipRgn(CRgn* region);
  int IntersectClipRect(const CRect& rect);
  int ExcludeClipRect(const CRect& rect);
  // SaveDC keeps the clip; RestoreDC(-1) brings back the last one kept.
  int SaveDC();
  BOOL RestoreDC(int saved);

  // Mapping: a logical point p reaches the device at (p - window origin) * viewport extent / window extent +
  // viewport origin; the extents count only in MM_ISOTROPIC and MM_ANISOTROPIC. Each setter returns the previous
  // value.
  int SetMapMode(int mode);
  int GetMapMode() const;
  CSize SetWindowExt(int cx, int cy);
  CSize GetWindowExt() const;
  CSize SetViewportExt(int cx, int cy);
  CSize GetViewportExt() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint OffsetViewportOrg(int dx, int dy);
  CPoint GetViewportOrg() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint GetWindowOrg() const;
  // HORZRES and VERTRES: the drawable size in device pixels; NUMCOLORS: -1 for a device of more than 256
  // colours, else its colour count; LOGPIXELSX/Y: its resolution. 0 for another index or without a surface.
  int GetDeviceCaps(int index) const;

  // A one-pixel frame: the top and left edges in one colour, the right and bottom in the other.
  void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
  // Text at (x, y), the top of its line there; ETO_OPAQUE fills the rectangle with the background colour first,
  // ETO_CLIPPED keeps the text inside it.
  BOOL ExtTextOut(int x, int y, UINT options, const CRect* rect, const std::string& text);

  DCImpl* Impl() const { return m_impl.get(); }

 private:
  std::unique_ptr<DCImpl> m_impl;
};

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
