#pragma once
// A QR symbol's modules for a text, made by the system's QR library (libqrencode): the text as bytes, error
// correction M, the smallest version that holds it. A text too long for any version, or an empty one, gives no
// symbol.

#include <string>
#include <vector>

struct QrSymbol {
  int width = 0;                    // modules per side; 0: no symbol
  std::vector<unsigned char> dark;  // width * width, row by row: 1 a dark module

  bool Empty() const { return width == 0; }
  bool IsDark(int row, int col) const { return dark[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)] != 0; }

  static QrSymbol Encode(const std::string& text);
};
