#include "platform/ui/TwoStateButton.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// A square outline of side size at (x, y), the line width times the scale.
void Square(CDC* dc, int x, int y, int size, int line, COLORREF color) {
  dc->FillSolidRect(x, y, size, line, color);
  dc->FillSolidRect(x, y + size - line, size, line, color);
  dc->FillSolidRect(x, y, line, size, color);
  dc->FillSolidRect(x + size - line, y, line, size, color);
}

// The share of the face colour in a pressed caption button's face; the rest is the text colour.
constexpr double kSunkFaceShare = 0.75;

}  // namespace

struct CKVTwoStateBtn::Impl {
  const CBitmap* strip = nullptr;
  COLORREF transparent = RGB(255, 0, 255);
  COLORREF face = RGB(240, 240, 240);
  COLORREF glyph = RGB(0, 0, 0);
  COLORREF border = RGB(128, 128, 128);
  std::string caption;
  const CFont* font = nullptr;
  int state = 0;
  bool pressed = false;
};

CKVTwoStateBtn::CKVTwoStateBtn() : m_d(std::make_unique<Impl>()) {}

CKVTwoStateBtn::~CKVTwoStateBtn() = default;

BOOL CKVTwoStateBtn::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVTwoStateBtn", "", style, rect, parent, id);
}

void CKVTwoStateBtn::SetBitmap(const CBitmap* strip, COLORREF transparent) {
  m_d->strip = strip;
  m_d->transparent = transparent;
  Invalidate();
}

void CKVTwoStateBtn::SetColors(COLORREF face, COLORREF glyph) {
  m_d->face = face;
  m_d->glyph = glyph;
  Invalidate();
}

void CKVTwoStateBtn::SetCaption(const std::string& caption) {
  m_d->caption = caption;
  Invalidate();
}

const std::string& CKVTwoStateBtn::GetCaption() const { return m_d->caption; }

void CKVTwoStateBtn::SetCaptionFont(const CFont* font) {
  m_d->font = font;
  Invalidate();
}

void CKVTwoStateBtn::SetBorderColor(COLORREF border) {
  m_d->border = border;
  Invalidate();
}

void CKVTwoStateBtn::SetState(int state) {
  const int s = state == 0 ? 0 : 1;
  if (s == m_d->state) return;
  m_d->state = s;
  Invalidate();
}

int CKVTwoStateBtn::GetState() const { return m_d->state; }

BOOL CKVTwoStateBtn::Printing(CDC* dc, int scale, int dx, int dy) {
  CRect client;
  GetClientRect(&client);
  if (dc == nullptr || scale < 1 || client.IsRectEmpty()) return FALSE;
  Draw(dc, scale, CPoint(dx, dy));
  return TRUE;
}

void CKVTwoStateBtn::Draw(CDC* dc, int scale, CPoint offset) const {
  CRect client;
  GetClientRect(&client);
  if (!m_d->caption.empty()) {
    DrawCaption(dc, scale, offset);
    return;
  }
  const int w = client.Width(), h = client.Height();
  dc->FillSolidRect(offset.x, offset.y, w * scale, h * scale, m_d->face);
  if (m_d->strip != nullptr && m_d->strip->IsLoaded() && m_d->strip->GetSize().cx >= 2 * w) {
    // The state's square of the strip, over the face, each pixel scale times larger.
    CDC source;
    source.CreateCompatibleDC(nullptr);
    source.SelectObject(const_cast<CBitmap*>(m_d->strip));
    dc->TransparentBlt(offset.x, offset.y, w * scale, h * scale, &source, m_d->state * w, 0, w, h, m_d->transparent);
    return;
  }
  const int line = scale;
  const int side = (std::min(w, h) * 5 / 8) * scale;
  const int x = offset.x + (w * scale - side) / 2, y = offset.y + (h * scale - side) / 2;
  if (m_d->state == 0) {
    Square(dc, x, y, side, line, m_d->glyph);
  } else {
    const int shift = 2 * scale;
    Square(dc, x + shift, y - shift, side, line, m_d->glyph);
    dc->FillSolidRect(x, y, side, side, m_d->face);
    Square(dc, x, y, side, line, m_d->glyph);
  }
}

void CKVTwoStateBtn::DrawCaption(CDC* dc, int scale, CPoint offset) const {
  CRect client;
  GetClientRect(&client);
  const CRect face(offset.x, offset.y, offset.x + client.Width() * scale, offset.y + client.Height() * scale);
  // The pressed button is sunk: its face darkened towards the text and its upper and left edges in shadow, so the
  // chosen mode reads at a glance in any colour scheme.
  const bool sunk = m_d->state == 1;
  dc->FillSolidRect(face, sunk ? BlendColors(m_d->face, m_d->glyph, kSunkFaceShare) : m_d->face);
  for (int i = 0; i < scale; ++i) {
    CRect line = face;
    line.DeflateRect(i, i);
    dc->Draw3dRect(line, m_d->border, m_d->border);
  }
  if (sunk) {
    dc->FillSolidRect(face.left + scale, face.top + scale, face.Width() - 2 * scale, scale, m_d->glyph);
    dc->FillSolidRect(face.left + scale, face.top + scale, scale, face.Height() - 2 * scale, m_d->glyph);
  }
  CFont* old = m_d->font != nullptr ? dc->SelectObject(const_cast<CFont*>(m_d->font)) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(m_d->glyph);
  CRect text = face;
  if (sunk) text.OffsetRect(scale, scale);
  dc->DrawText(m_d->caption, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc->SelectObject(old);
}

void CKVTwoStateBtn::OnPaint(CDC& dc) { Draw(&dc, 1, CPoint(0, 0)); }

void CKVTwoStateBtn::OnLButtonDown(UINT, CPoint) {
  m_d->pressed = true;
  SetCapture();
}

void CKVTwoStateBtn::OnLButtonUp(UINT, CPoint point) {
  if (!m_d->pressed) return;
  m_d->pressed = false;
  ReleaseCapture();
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point)) return;  // released outside: no click
  SetState(1 - m_d->state);
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(WM_COMMAND, static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED)),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
}
