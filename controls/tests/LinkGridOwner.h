#pragma once
// The window a link or navigation grid test puts its grid window in: it keeps every choice the grid reports;
// and a count of the pixels of one colour in a box of a picture.

#include <vector>

#include "controls/LinkGridConstants.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Wnd.h"

namespace link_grid_support {

class ChoiceOwner : public CWnd {
 public:
  struct Choice {
    HWND from;
    UINT_PTR id;
    UINT code;
    int index;
  };
  std::vector<Choice> choices;

 protected:
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* record = reinterpret_cast<const LinkGridNotify*>(lParam);
    choices.push_back({record->hdr.hwndFrom, record->hdr.idFrom, record->hdr.code, record->index});
    *result = 1;
    return TRUE;
  }
};

inline int CountPixels(const WindowPicture& picture, const CRect& box, COLORREF colour) {
  int n = 0;
  for (int x = box.left; x < box.right; ++x)
    for (int y = box.top; y < box.bottom; ++y)
      if (picture.At(x, y) == colour) ++n;
  return n;
}

}  // namespace link_grid_support
