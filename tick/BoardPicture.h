#pragma once
// CBoardPicture: a quote board's last picture, kept with what each of its drawing steps showed, so that the paint
// after a quote change redraws only the steps whose look changed and copies the rest of the board.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"

class CBoardPicture {
 public:
  // One drawing step of a board (a cell, a band, a line, a mark) in the board's drawing order.
  struct Step {
    // Every pixel the step may change.
    CRect reach;
    // What the step shows: two steps of one look at one place leave the same pixels.
    std::string text;
    std::array<int, 5> look{};
    bool operator==(const Step&) const = default;
  };
  using DrawStep = std::function<void(CDC* dc, size_t step)>;

  CBoardPicture() = default;
  CBoardPicture(const CBoardPicture&) = delete;
  CBoardPicture& operator=(const CBoardPicture&) = delete;

  // Leaves on the target's area what filling it with the background and drawing the steps in order onto it
  // leaves. The kept picture is drawn again whole when the layout (everything the steps' pixels depend on besides
  // their looks), the target's text background mode or resolution, or any step's reach changed; otherwise only
  // each changed step's reach is filled again and every step that reaches into it drawn there, and the area is
  // copied. A target that cannot take such a copy (no surface of its own, a scaled mapping, another resolution)
  // gets the steps drawn straight onto it, its area already filled.
  void Paint(CDC* target, const CRect& area, COLORREF background, const std::vector<long long>& layout,
             std::vector<Step> steps, const DrawStep& draw);
  // The next paint draws everything again.
  void Forget();
  // How many steps the last paint drew (all of them for a whole repaint, a few for a small change).
  size_t GetStepsDrawn() const { return m_stepsDrawn; }

 private:
  // Whether the target can take a copy of the kept picture; makes the picture as large as the area's end.
  bool CanKeepFor(CDC* target, const CRect& area);
  void DrawAll(const CRect& area, COLORREF background, const std::vector<Step>& steps, const DrawStep& draw);
  void DrawChanged(const CRect& area, COLORREF background, const std::vector<Step>& steps,
                   const std::vector<size_t>& changed, const DrawStep& draw);

  CDC m_dc;
  CBitmap m_bitmap;
  CSize m_size;
  bool m_valid = false;
  std::vector<long long> m_layout;
  std::vector<Step> m_steps;
  size_t m_stepsDrawn = 0;
};
