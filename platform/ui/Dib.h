#pragma once
// Device-independent copies of pictures with the Win32 names: the bitmap a memory DC draws into, its
// description, its pixels read out as rows of RGB bytes (GetDIBits) and such rows drawn, stretched, into a DC
// (StretchDIBits). Rows run from the bottom up when the height is positive, as Windows stores them; 24-bit
// (BGR bytes, each row padded to 4 bytes) and 32-bit (BGRX) rows are read and drawn.

#include <cstdint>

#include "platform/core/WinTypes.h"

class CBitmap;
class CDC;

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 0;
  WORD bmBitsPixel = 0;
  void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
  DWORD biSize = sizeof(BITMAPINFOHEADER);
  LONG biWidth = 0;
  LONG biHeight = 0;  // positive: rows bottom-up; negative: top-down
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;

// The bytes one row of a device-independent copy takes: rows are padded to whole 32-bit words.
constexpr LONG DibRowBytes(LONG width, WORD bitCount) { return ((width * bitCount + 31) / 32) * 4; }

// The bitmap selected into a memory DC, or null.
CBitmap* GetCurrentBitmap(CDC* dc);
// Describes the bitmap (its pixels are 32-bit, in one plane); 0 for a bitmap without a picture, else the
// size written.
int GetObject(CBitmap* bitmap, int size, BITMAP* out);
// Copies scan lines of the bitmap into bits in the form info describes (its width, height and bit count set
// by the caller; BI_RGB). Returns the lines copied, 0 on failure (another bit count, no picture).
int GetDIBits(CDC* dc, CBitmap* bitmap, UINT startScan, UINT scanLines, void* bits, BITMAPINFO* info, UINT usage);
// Draws the source rectangle of the rows (x from the left, y counted from the bottom row of a bottom-up copy)
// stretched into the destination rectangle. Returns the number of source lines drawn, 0 on failure.
int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);
