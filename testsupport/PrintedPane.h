#pragma once
// A pane printed by drawing (its PrintContent at scale 1) into a picture of its client size, for a test to read
// pixel by pixel as the printed page would show it.

#include "pages/panes/PaneWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

class PrintedPane {
 public:
  explicit PrintedPane(CPaneWnd* pane) {
    pane->GetClientRect(&client_);
    if (client_.IsRectEmpty() || !dc_.CreateCompatibleDC(nullptr) ||
        !bitmap_.CreateCompatibleBitmap(&dc_, client_.Width(), client_.Height()))
      return;
    old_ = dc_.SelectObject(&bitmap_);
    pane->PrintContent(&dc_, 1);
    printed_ = true;
  }
  ~PrintedPane() {
    if (printed_) dc_.SelectObject(old_);
  }
  PrintedPane(const PrintedPane&) = delete;
  PrintedPane& operator=(const PrintedPane&) = delete;

  // FALSE when the pane has no size or no picture could be made.
  bool Printed() const { return printed_; }
  const CRect& Client() const { return client_; }
  COLORREF Pixel(int x, int y) const { return dc_.GetPixel(x, y); }

 private:
  CRect client_;
  CDC dc_;
  CBitmap bitmap_;
  CBitmap* old_ = nullptr;
  bool printed_ = false;
};
