#pragma once
// CMyXTColorPopup: the colour pop-up of the colour lists and colour dialogs, opened over a cell: up to 64
// colours of a colour set, the current colour marked and the default colour in its own row. The owner window
// hears WM_XTCOLORPOPUP_SELENDOK with the chosen colour in wParam, or WM_XTCOLORPOPUP_SELENDCANCEL when the
// pop-up closes without a choice.

#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CColorPopup;
class CWnd;

class CMyXTColorPopup {
 public:
  CMyXTColorPopup();
  ~CMyXTColorPopup();

  // Opens the pop-up below the rectangle (screen coordinates) and gives it the keys. FALSE without an owner
  // window or colours, or when the window cannot be made. `flags` is kept for the callers' form; the pop-up
  // always offers the default row.
  BOOL Create(const CRect& rect, CWnd* owner, int count, const COLORREF* colors, COLORREF current,
              COLORREF defaultColor, int flags);
  // The open window (null before Create or once closed), for a look at its cells.
  CColorPopup* GetPopup() const;

 private:
  std::unique_ptr<CColorPopup> m_popup;
};
