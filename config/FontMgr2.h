#pragma once
// The font manager: the default text and digit faces, the table of font sizes every pane chooses from, and
// the cache of created fonts (at most 50 unused ones are kept, most recently created first).

#include <array>
#include <map>
#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"

class CFontSize;

// Resource strings of the default faces.
constexpr UINT IDS_DEFAULT_TEXT_FACE = 36021;
constexpr UINT IDS_DEFAULT_DIGIT_FACE = 36022;

// Font kinds: the text face, the digit face (bold from the digit bold size up), the digit face always bold.
constexpr int kFontKindText = 0;
constexpr int kFontKindDigit = 1;
constexpr int kFontKindBoldDigit = 2;

class CFontMgr2 {
 public:
  // The fifteen sizes (character heights in pixels), smallest first.
  static constexpr std::array<int, 15> kSizes = {10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32};
  static constexpr int kTextBoldSize = 18;
  static constexpr int kDigitBoldSize = 10;
  static constexpr size_t kCacheLimit = 50;
  // Longest face name in bytes of the Big5 form.
  static constexpr size_t kMaxFaceBytes = 31;

  // Loads the default faces from the language resources and the bold sizes. Always TRUE.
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
  // The font-size macros of a style text around a current size, in steps of the size table: "[FONTSIZE_LARGE]"
  // one step up, "[FONTSIZE_NORMAL]" the size, "[FONTSIZE_SMALL]" one step down to "[FONTSIZE_XXXSMALL]" four down.
  static void ReplaceFontSizeMacros(std::string& text, int currentSize);
  static BOOL CanChangeSize(int size, BOOL larger);

  static int GetFontSizeIndex(int size);
  static int GetMinFontSize() { return kSizes.front(); }
  static int GetMaxFontSize() { return kSizes.back(); }
  static int GetMiddleFontSize() { return kSizes[8]; }
  // 14 on a screen narrower than 1024 pixels, 15 at 1024, 16 when wider.
  static int GetDefaultFontSize();
  static int DefaultSizeForScreenWidth(int width);
  // The user's default size (the system parameter handed over at start-up); GetDefaultFontSize when unset.
  static void SetUserDefaultSize(int size);
  static int GetUserDefaultSize();
  // The manager's own size object, its size first set to the user's default size (the system parameter).
  static CFontSize* GetDefaultSizeObject();
  // The pixel height of a 10-point font on the screen: 10 points at the screen's logical resolution, rounded.
  static int GetTenPointHeight();
  static int TenPointHeightFor(int pixelsPerInch);

  // Cached font by face, size and boldness: null for an empty face, a size of 0 or less, or a font that
  // cannot be made.
  static CFontRef GetCachedFontRef(const std::string& face, int size, BOOL bold);
  // A new font outside the cache.
  static CFontRef CreateFontRef(const std::string& face, int size, BOOL bold);
  // By kind: an empty face takes the manager's face of the kind, a size of 0 or less the default size.
  static BOOL GetFontRefByKind(int kind, const std::string& face, int size, CFontRef* out);
  static BOOL CreateFontRefByKind(int kind, const std::string& face, int size, CFontRef* out);
  static BOOL GetTextFontRef(int size, CFontRef* out);
  static CFontRef GetLargestFontRef();
  // Number of fonts the cache holds.
  static size_t GetCachedCount();
  // The face map: every scalable font family of the screen whose name does not begin with "@" (the vertical
  // faces), as face -> face; the face boxes of the settings sheets list its values. Filled by Init, or by the
  // first call after a release.
  static std::map<std::string, std::string> GetFaceMap();
  // Empties the cache and the face map (at exit).
  static void ReleaseAll();
  static void ReleaseFonts() { ReleaseAll(); }
};
