#include "controls/ToolBarPaintManager.h"

#include <algorithm>

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ToolBarPaint.h"

namespace {

// The height of " " + 2 in a font.
int SpaceHeight(CDC& dc, const LOGFONT& lf) {
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc.SelectObject(&font);
  const int height = dc.GetTextExtent(kComboHeightText).cy + kComboHeightExtra;
  dc.SelectObject(old);
  return height;
}

void FrameRect(CDC& dc, const CRect& r, COLORREF color) {
  if (r.IsRectEmpty()) return;
  dc.FillSolidRect(r.left, r.top, r.Width(), 1, color);
  dc.FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, color);
  dc.FillSolidRect(r.left, r.top, 1, r.Height(), color);
  dc.FillSolidRect(r.right - 1, r.top, 1, r.Height(), color);
}

bool KeyboardSelected(int selected) { return selected == kSelectedKeyboard || selected == kSelectedKeyboardAlt; }

}  // namespace

CToolBarPaintManager::CToolBarPaintManager() = default;

void CToolBarPaintManager::SetStandardFont(const LOGFONT& font) {
  m_iconFont = font;
  m_regularFont = font;
}

std::string CToolBarPaintManager::StripMnemonics(const std::string& caption) {
  std::string out;
  out.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

int CToolBarPaintManager::CalcThumbWidth(CDC& dc) const {
  CFont font;
  font.CreateFontIndirect(&m_iconFont);
  CFont* old = dc.SelectObject(&font);
  const int thumb = std::max(2 * GetAverageCharWidth(dc) + kComboThumbExtra, kComboThumbMinimum);
  dc.SelectObject(old);
  return thumb;
}

ToolBarComboSize CToolBarPaintManager::CalcComboBoxSize(CDC& dc, const ToolBarComboMeasure& combo) const {
  ToolBarComboSize size;
  const std::string caption = StripMnemonics(combo.caption);
  size.height = SpaceHeight(dc, m_iconFont);
  size.thumbWidth = CalcThumbWidth(dc);

  CFont regular;
  regular.CreateFontIndirect(&m_regularFont);
  CFont* old = dc.SelectObject(&regular);
  const int captionWidth = dc.GetTextExtent(caption).cx + kComboCaptionExtra;
  dc.SelectObject(old);
  if (combo.captionVisible) size.height = std::max(size.height, SpaceHeight(dc, m_regularFont));

  if (combo.popupBar) {
    size.labelWidth = kBarThemePopupGripperWidth + kBarThemePopupLabelMargin + captionWidth;
    size.width = kBarThemePopupGripperWidth + combo.controlWidth;
  } else {
    const int imageWidth = combo.imageVisible ? combo.iconWidth + kComboIconExtra : 0;
    size.labelWidth = imageWidth + (combo.captionVisible ? captionWidth : 0);
    size.width = combo.controlWidth;
    if (combo.imageVisible) size.height = std::max(size.height, combo.buttonHeight);
  }
  return size;
}

void CToolBarPaintManager::FillAndFrame(CDC& dc, const CRect& rect, COLORREF fill, COLORREF frame) {
  if (fill != kBarNoColor) dc.FillSolidRect(rect, fill);
  if (frame != fill && frame != kBarNoColor) FrameRect(dc, rect, frame);
}

void CToolBarPaintManager::DrawComboExpandMark(CDC& dc, const CRect& rect, COLORREF color) {
  const int cx = rect.left + rect.Width() / 2;
  const int cy = rect.top + rect.Height() / 2;
  // Three rows, 5, 3 and 1 pixels wide, the widest on top.
  for (int row = 0; row < 3; ++row) dc.FillSolidRect(cx - 2 + row, cy - 1 + row, 5 - 2 * row, 1, color);
}

void CToolBarPaintManager::DrawRectangle(CDC& dc, const CRect& rect, int selected, int pressed, BOOL enabled,
                                         BOOL checked, BOOL poppedUp) const {
  if (!enabled) {
    if (KeyboardSelected(selected) || checked) FillAndFrame(dc, rect, m_textColor, m_backColor);
    return;
  }
  if (poppedUp) {
    FillAndFrame(dc, rect, m_textColor, m_textColor);
    return;
  }
  if (checked) {
    if (selected && !pressed) {
      FillAndFrame(dc, rect, m_textColor, m_backColor);
    } else if (!selected && !pressed) {
      FillAndFrame(dc, rect, m_backColor, m_backColor);
    }
    return;
  }
  if (!selected && !pressed) return;
  FillAndFrame(dc, rect, m_textColor, m_backColor);
}

void CToolBarPaintManager::DrawComboBox(CDC& dc, const ToolBarComboDraw& combo) const {
  const CRect& r = combo.rect;
  // The label: the caption left of the edit area, in the regular font.
  if (combo.labelWidth > 0 && !combo.caption.empty()) {
    CFont regular;
    regular.CreateFontIndirect(&m_regularFont);
    CFont* old = dc.SelectObject(&regular);
    const COLORREF oldColor = dc.SetTextColor(m_textColor);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CRect label(r.left, r.top, r.left + combo.labelWidth, r.bottom);
    dc.DrawText(combo.caption, &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SelectObject(old);
  }
  const CRect area(r.left + combo.labelWidth, r.top, r.right, r.bottom);
  const CRect button(area.right - combo.thumbWidth, area.top + 1, area.right, area.bottom);
  if (combo.enabled) {
    dc.FillSolidRect(area, m_backColor);
    if (combo.selected) {
      FillAndFrame(dc, area, m_textColor, m_backColor);
      DrawRectangle(dc, button, combo.selected, combo.dropped ? TRUE : FALSE, TRUE, FALSE, FALSE);
    } else if (combo.popupBar) {
      FillAndFrame(dc, area, kBarNoColor, kBarThemeColor53);
      dc.FillSolidRect(button, m_backColor);
    }
  } else {
    FillAndFrame(dc, area, KeyboardSelected(combo.selected) ? m_textColor : m_backColor, m_backColor);
  }
  if (m_drawEditText) {
    CRect text = combo.editRect.IsRectEmpty() ? CRect(area.left + 2, area.top + 1, button.left - 2, area.bottom - 1)
                                              : combo.editRect;
    CFont icon;
    icon.CreateFontIndirect(&m_iconFont);
    CFont* old = dc.SelectObject(&icon);
    const COLORREF oldColor = dc.SetTextColor(combo.editTextColor);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(combo.editText, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldColor);
    dc.SelectObject(old);
  }
  DrawComboExpandMark(dc, button, m_textColor);
}

void CToolBarPaintManager::FillCommandBarEntry(CDC& dc, const ToolBarBackground& bar) const {
  const CRect& r = bar.client;
  if (bar.floating) {
    CPen pen(PS_SOLID, 1, kBarThemeColor61);
    CBrush brush(bar.flat ? kBarThemeColor15 : kBarThemeColor30);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(r);
    CRect inner = r;
    inner.DeflateRect(1, 1);
    dc.Rectangle(inner);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    // The corners are rounded off by one pixel each, two pixels in.
    for (const CPoint& p : {CPoint(r.left + 2, r.top + 2), CPoint(r.right - 3, r.top + 2),
                            CPoint(r.left + 2, r.bottom - 3), CPoint(r.right - 3, r.bottom - 3)})
      dc.FillSolidRect(p.x, p.y, 1, 1, kBarThemeColor61);
    return;
  }
  if (bar.popup) {
    dc.FillSolidRect(r, m_backColor);
    if (bar.gripper)
      dc.FillSolidRect(r.left, r.top, std::min(kBarThemePopupGripperWidth, r.Width()), r.Height(),
                       kBarThemeGripperColor);
    CRect joint;
    if (joint.IntersectRect(r, bar.ownerControl)) dc.FillSolidRect(joint, kBarThemeColor30);
    return;
  }
  dc.FillSolidRect(r, bar.flat ? kBarThemeColor15 : m_backColor);
}
