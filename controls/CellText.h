#pragma once
// Fitting a value's text into a grid cell: emptying what cannot show, choosing the alignment, and shortening a
// text from the front with "...".

#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

// Empties a text that cannot fit the cell and sets *alignment (DT_LEFT or DT_RIGHT) by the field kind.
void FitCellText(CDC* dc, const CFontRef& font, std::string& text, UINT* alignment, const CRect& cell, int field);
// Shortens the text from the front with "..." so that it fits the cell width; keeps its end.
void EllipsizeText(CDC* dc, const CFontRef& font, std::string& text, const CRect& cell);
