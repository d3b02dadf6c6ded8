#include "services/TradeLogoCtrl.h"

#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/Dib.h"
#include "platform/ui/DlgConstants.h"

void CTradeLogoCtrl::SetPicture(int width, int height, std::vector<std::uint32_t> pixels) {
  // A picture whose pixels do not fill its size is not drawn.
  const bool whole = width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  width_ = whole ? width : 0;
  height_ = whole ? height : 0;
  pixels_ = whole ? std::move(pixels) : std::vector<std::uint32_t>();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CTradeLogoCtrl::OnPaint(CDC& dc) {
  if (width_ == 0) return;
  CRect client;
  GetClientRect(&client);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // the rows run from the top
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // 0xAARRGGBB in memory order is B, G, R, A: the 32-bit rows' BGRX.
  StretchDIBits(&dc, 0, 0, client.Width(), client.Height(), 0, 0, width_, height_, pixels_.data(), &info,
                DIB_RGB_COLORS, SRCCOPY);
}

void CTradeLogoCtrl::OnLButtonUp(UINT, CPoint) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
