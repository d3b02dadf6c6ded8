#pragma once
// The anchor of the grid benchmarks: the grid's cells drawn by Qt alone onto a picture as large as the grid's,
// each cell's text laid out once into a static text kept by its text and drawn from there in the cell's colour.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CGridTextAnchor {
 public:
  // The face and character height in pixels of the grid's font.
  CGridTextAnchor(int width, int height, const std::string& face, int pixelSize);
  ~CGridTextAnchor();
  CGridTextAnchor(const CGridTextAnchor&) = delete;
  CGridTextAnchor& operator=(const CGridTextAnchor&) = delete;

  void Fill(COLORREF colour);
  // The text in the cell, vertically centred, at its left or right edge.
  void DrawText(const CRect& cell, const std::string& text, COLORREF colour, bool left);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
