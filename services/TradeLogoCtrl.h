#pragma once
// The broker's logo in the trade login dialog: the picture the server's trade-service plug-in gives, drawn
// stretched into the control; a click tells the parent (BN_CLICKED with the control's id).

#include <cstdint>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CTradeLogoCtrl : public CWnd {
 public:
  // Takes the picture's 32-bit pixels (0xAARRGGBB, top row first).
  void SetPicture(int width, int height, std::vector<std::uint32_t> pixels);
  int PictureWidth() const { return width_; }
  int PictureHeight() const { return height_; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};
