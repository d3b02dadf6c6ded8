#pragma once
// The font size of a window that lets the user enlarge and shrink its text: a size of the fifteen-size table,
// optional text and digit faces, and cached fonts of each kind at the current, a larger and a smaller size.

#include <memory>
#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"

// The font commands of every window that sizes its text: larger and smaller (enabled by
// CFontSize::IsSizeCmdEnabled) and back to the user's default size.
constexpr UINT ID_FONT_LARGER = 6105;
constexpr UINT ID_FONT_SMALLER = 6106;
constexpr UINT ID_FONT_DEFAULT = 6107;

class CFontSize {
 public:
  CFontSize() = default;
  // A copy keeps the fonts cached so far, as the cache is part of the value.
  CFontSize(const CFontSize& other);
  CFontSize& operator=(const CFontSize& other);
  CFontSize(CFontSize&&) noexcept = default;
  CFontSize& operator=(CFontSize&&) noexcept = default;
  // Nothing derives from it: a table of virtual functions would take a word in every mode's settings.
  ~CFontSize() = default;

  int& GetSizeRef() { return m_size; }
  std::string& GetTextFaceRef() { return m_textFace; }
  std::string& GetDigitFaceRef() { return m_digitFace; }
  int GetSize() const { return m_size; }
  int SetSize(int size);
  void SetTextFace(const std::string& face) { m_textFace = face; }
  void SetDigitFace(const std::string& face) { m_digitFace = face; }
  // Size = the user's default size; TRUE when that changed it.
  BOOL ResetSize();
  BOOL CanEnlarge() const;
  BOOL CanShrink() const;
  BOOL Enlarge();
  BOOL Shrink();
  // The command-update rule of the larger (6105) and smaller (6106) font commands: *enabled is set for those
  // two and FALSE is returned for any other command (left untouched).
  BOOL IsSizeCmdEnabled(UINT command, BOOL* enabled) const;

  // Cached fonts: at the current size, or `steps` table positions away (clamped to the table).
  CFontRef GetCurFontRef(int kind, BOOL useDefaultFace);
  CFontRef GetLargerFontRef(int steps, int kind, BOOL useDefaultFace);
  CFontRef GetSmallerFontRef(int steps, int kind, BOOL useDefaultFace);
  // New fonts outside every cache.
  CFontRef GetFont(int kind, BOOL useDefaultFace) const;
  CFontRef GetLargerFont(int steps, int kind, BOOL useDefaultFace) const;
  CFontRef GetSmallerFont(int steps, int kind, BOOL useDefaultFace) const;

 private:
  // Keeps the last font asked for one kind in one group, keyed by face and size.
  struct Catcher {
    std::string face;
    int size = 0;
    CFontRef ref;
  };
  struct Catchers {
    Catcher current[3];
    Catcher larger[3];
    Catcher smaller[3];
  };
  std::string FaceFor(int kind, BOOL useDefaultFace) const;
  Catchers& GetCatchers();
  CFontRef Cached(Catcher& catcher, int kind, int size, BOOL useDefaultFace);

  int m_size = 0;
  std::string m_textFace;
  std::string m_digitFace;
  // Made on the first cached font: every pane's settings of a page set hold a font size, and most are loaded and
  // saved without ever drawing, so an empty cache costs a pointer rather than nine faces and fonts.
  std::unique_ptr<Catchers> m_catchers;
};
