#pragma once
// What a window shows: its pixels as the window system keeps them after its paints (and scrolls), not painted
// anew. A window that moves its pixels instead of painting them again is checked against a fresh paint by
// comparing two such copies.

#include "platform/core/WinTypes.h"

class CBitmap;
class CWnd;

// Copies the window's client area as it stands into the bitmap (made the client's size). FALSE for a window
// without a visible surface (also one the window system has not shown yet: it is shown by the message loop).
BOOL CopyWindowPixels(CWnd* wnd, CBitmap* out);
