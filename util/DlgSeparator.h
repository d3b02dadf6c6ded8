#pragma once
// The etched separator line dialogs draw across their pages at a hidden placeholder control.

class CDC;
class CDialog;

// Draws a line two pixels high, button shadow over button highlight, from the control's left edge to the
// dialog's client right edge less rightMargin dialog units, at the control's vertical middle less one pixel.
// Nothing when the dialog has no such control.
void DrawDlgSeparator(CDC* dc, CDialog* dialog, int controlId, int rightMargin);
