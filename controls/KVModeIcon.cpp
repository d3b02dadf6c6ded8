#include "controls/KVModeIcon.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/SysColor.h"

CKVModeIcon::CKVModeIcon() = default;
CKVModeIcon::~CKVModeIcon() = default;

void CKVModeIcon::SetImage(const CImageList* images, int index, int width, int height) {
  m_modeImages = images;
  m_modeIndex = index;
  m_width = width;
  m_height = height;
  SetIcon(images, index);
}

void CKVModeIcon::DrawButton(CDC& dc, const CRect& client) {
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  const int w = m_width > 0 ? m_width : client.Width();
  const int h = m_height > 0 ? m_height : client.Height();
  const CRect square(client.left + (client.Width() - w) / 2, client.top + (client.Height() - h) / 2,
                     client.left + (client.Width() - w) / 2 + w, client.top + (client.Height() - h) / 2 + h);
  if (m_modeImages != nullptr && m_modeIndex >= 0 && m_modeIndex < m_modeImages->GetImageCount()) {
    const CSize size = m_modeImages->GetImageSize();
    m_modeImages->Draw(&dc, m_modeIndex,
                       CPoint(square.left + (w - size.cx) / 2, square.top + (h - size.cy) / 2));
  }
  if (!IsChecked()) return;
  CRect ring = square;
  ring.InflateRect(kCheckRing, kCheckRing);
  ring.IntersectRect(ring, client);
  const COLORREF color = GetSysColor(COLOR_HIGHLIGHT);
  dc.FillSolidRect(ring.left, ring.top, ring.Width(), kCheckRing, color);
  dc.FillSolidRect(ring.left, ring.bottom - kCheckRing, ring.Width(), kCheckRing, color);
  dc.FillSolidRect(ring.left, ring.top, kCheckRing, ring.Height(), color);
  dc.FillSolidRect(ring.right - kCheckRing, ring.top, kCheckRing, ring.Height(), color);
}
