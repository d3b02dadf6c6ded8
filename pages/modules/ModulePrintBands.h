#pragma once
// The header and footer bands of a printed module page: the main frame's title on the left and "page n of m" on
// the right above the picture, the time of printing on the right below it, in the largest text font on white.
// The DC is in half-size logical units (its viewport twice its window) while they are drawn.

#include <string>

class CDC;
class CWnd;

// Draws both bands for page of maxPage; the texts drawn, title, page number and time joined by newlines (empty
// when no font could be had), for what reads the print.
std::string DrawModulePrintBands(CDC* dc, const CWnd* view, const CWnd* frame, int page, int maxPage);
