#pragma once
// The font manager: the default text and digit faces and the table of font sizes every pane chooses from.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

// Resource strings of the default faces.
constexpr UINT IDS_DEFAULT_TEXT_FACE = 36021;
constexpr UINT IDS_DEFAULT_DIGIT_FACE = 36022;

class CFontMgr2 {
 public:
  // The fifteen sizes (character heights in pixels), smallest first.
  static constexpr std::array<int, 15> kSizes = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32};

  // Loads the default faces from the language resources. Always TRUE.
  static BOOL Init();
  // A non-empty face replaces the default of its kind.
  static void SetTextFace(const std::string& face);
  static void SetDigitFace(const std::string& face);
  static std::string GetTextFace();
  static std::string GetDigitFace();
  // The neighbouring size of the table in that direction; 0 when none (or size not in the table).
  static int GetNextSize(int size, BOOL larger);
  // The size `steps` away in the table, clamped to its ends; 0 for a size not in the table.
  static int GetOffsetSize(int size, int steps);
  static BOOL CanChangeSize(int size, BOOL larger);
  // Frees the cached fonts (called at exit).
  static void ReleaseFonts();
};
