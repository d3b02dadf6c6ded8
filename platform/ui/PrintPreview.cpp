#include "platform/ui/PrintPreview.h"

#include <algorithm>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"

namespace {

constexpr WORD kComboSelEndOk = 9;  // CBN_SELENDOK
constexpr UINT kScrollTop = 6;      // SB_TOP
constexpr UINT kScrollBottom = 7;   // SB_BOTTOM
constexpr UINT kWmHScroll = 0x0114;
constexpr int kPreviewScreenDpi = 96;
constexpr int kPageMargin = 8;
constexpr COLORREF kPreviewBackground = RGB(128, 128, 128);
constexpr COLORREF kPreviewBar = RGB(240, 240, 240);
constexpr COLORREF kPreviewSeparator = RGB(160, 160, 160);

struct ZoomRatio {
  int num;
  int den;
};
// By state: 0 is the page mode at a half, 9 the least magnified at a quarter.
constexpr ZoomRatio kZoomRatios[kPreviewZoomStates] = {{5, 10}, {75, 100}, {1, 1}, {125, 100}, {15, 10},
                                                       {2, 1},  {3, 1},    {4, 1}, {5, 1},     {25, 100}};

// The tool bar's controls, left to right.
constexpr CRect kComboRect(4, 4, 124, 26);
constexpr CRect kPrintRect(130, 3, 200, 27);
constexpr CRect kCloseRect(206, 3, 276, 27);
constexpr CRect kSetupRect(282, 3, 352, 27);
constexpr CRect kLatchedRect(358, 3, 384, 27);

}  // namespace

void PreviewZoom::Ratio(int state, int* num, int* den) {
  const ZoomRatio& ratio = kZoomRatios[std::clamp(state, 0, kPreviewZoomStates - 1)];
  *num = ratio.num;
  *den = ratio.den;
}

CPrintPreviewWnd::CPrintPreviewWnd() = default;
CPrintPreviewWnd::~CPrintPreviewWnd() = default;

BOOL CPrintPreviewWnd::CreatePreview(CWnd* parent, IPrintPreviewSource* source, const PreviewTexts& texts) {
  m_source = source;
  m_texts = texts;
  CRect rect;
  if (parent != nullptr) parent->GetClientRect(&rect);
  const DWORD style = (parent != nullptr ? WS_CHILD : WS_POPUP) | WS_VISIBLE | WS_CLIPCHILDREN;
  if (!Create("VESKAPreview", "Preview", style, rect, parent, 0)) return FALSE;
  if (!Refresh()) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

int CPrintPreviewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  m_zoom = std::make_unique<CComboBox>();
  DlgItemTemplate combo{DlgItemTemplate::Kind::ComboBox, kPreviewZoomCombo, std::string(), kComboRect,
                        CBS_DROPDOWNLIST};
  if (!m_zoom->CreateFromTemplate(combo, this)) return -1;
  for (const std::string& item : m_texts.zoomItems) m_zoom->AddString(item);
  m_zoom->SetCurSel(PreviewZoom::ComboItem(m_state));
  const struct {
    int id;
    const std::string* text;
    CRect rect;
    DWORD style;
  } buttons[] = {{kPreviewPrintButton, &m_texts.print, kPrintRect, BS_PUSHBUTTON},
                 {kPreviewCloseButton, &m_texts.close, kCloseRect, BS_PUSHBUTTON},
                 {kPreviewSetupButton, &m_texts.setup, kSetupRect, BS_PUSHBUTTON},
                 {kPreviewLatchedButton, nullptr, kLatchedRect, BS_AUTOCHECKBOX}};
  for (const auto& spec : buttons) {
    auto button = std::make_unique<CButton>();
    DlgItemTemplate item{DlgItemTemplate::Kind::Button, spec.id, spec.text != nullptr ? *spec.text : std::string(),
                         spec.rect, spec.style};
    if (!button->CreateFromTemplate(item, this)) return -1;
    if (spec.id == kPreviewLatchedButton) button->SetCheck(BST_CHECKED);
    m_buttons.push_back(std::move(button));
  }
  return 0;
}

BOOL CPrintPreviewWnd::Refresh() {
  auto dc = std::make_unique<CPrintDC>();
  if (m_source == nullptr || !dc->CreatePreviewDC(AppPrinterDefaults(), kPreviewScreenDpi)) return FALSE;
  if (!m_source->RenderPreview(dc.get()) || dc->GetPreviewPageCount() == 0) return FALSE;
  m_dc = std::move(dc);
  m_page = std::clamp(m_page, 0, GetPageCount() - 1);
  ClampScroll();
  Invalidate();
  return TRUE;
}

CButton* CPrintPreviewWnd::GetButton(int id) const {
  for (const auto& button : m_buttons)
    if (button->GetDlgCtrlID() == id) return button.get();
  return nullptr;
}

int CPrintPreviewWnd::GetPageCount() const { return m_dc ? m_dc->GetPreviewPageCount() : 0; }

int CPrintPreviewWnd::GetComboItem() const { return m_zoom ? m_zoom->GetCurSel() : CB_ERR; }

CSize CPrintPreviewWnd::ScaledPageSize() const {
  if (!m_dc) return CSize(0, 0);
  const CSize page = m_dc->GetPreviewPageSize();
  int num = 1;
  int den = 1;
  PreviewZoom::Ratio(m_state, &num, &den);
  return CSize(page.cx * num / den, page.cy * num / den);
}

CRect CPrintPreviewWnd::GetPageRect() const {
  CRect client;
  GetClientRect(&client);
  client.top += kPreviewToolBarHeight;
  const CSize size = ScaledPageSize();
  if (m_state == kPreviewPageMode) {
    // The page mode centres the page in the window.
    const int left = client.left + std::max(kPageMargin, (client.Width() - size.cx) / 2);
    const int top = client.top + std::max(kPageMargin, (client.Height() - size.cy) / 2);
    return CRect(left, top, left + size.cx, top + size.cy);
  }
  const int left = client.left + kPageMargin - m_scroll.x;
  const int top = client.top + kPageMargin - m_scroll.y;
  return CRect(left, top, left + size.cx, top + size.cy);
}

void CPrintPreviewWnd::ClampScroll() {
  if (m_state == kPreviewPageMode) {
    m_scroll = CPoint(0, 0);
    return;
  }
  CRect client;
  GetClientRect(&client);
  const CSize size = ScaledPageSize();
  // The scroll size is the page plus a margin on each side.
  const int maxX = std::max(0, size.cx + 2 * kPageMargin - client.Width());
  const int maxY = std::max(0, size.cy + 2 * kPageMargin - (client.Height() - kPreviewToolBarHeight));
  m_scroll.x = std::clamp(m_scroll.x, 0, maxX);
  m_scroll.y = std::clamp(m_scroll.y, 0, maxY);
}

void CPrintPreviewWnd::SetZoomState(int state, const CPoint* centre) {
  if (state < 0 || state >= kPreviewZoomStates) return;
  const CRect before = GetPageRect();
  // The page point under the centre stays under it, as a magnifier would.
  double fx = 0.5;
  double fy = 0.5;
  if (centre != nullptr && before.Width() > 0 && before.Height() > 0) {
    fx = static_cast<double>(centre->x - before.left) / before.Width();
    fy = static_cast<double>(centre->y - before.top) / before.Height();
  }
  m_state = state;
  if (m_zoom) m_zoom->SetCurSel(PreviewZoom::ComboItem(state));
  if (state != kPreviewPageMode && centre != nullptr) {
    const CSize size = ScaledPageSize();
    m_scroll.x = kPageMargin + static_cast<int>(fx * size.cx) - centre->x;
    m_scroll.y = kPageMargin + kPreviewToolBarHeight + static_cast<int>(fy * size.cy) - centre->y;
  }
  ClampScroll();
  Invalidate();
}

void CPrintPreviewWnd::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  if (!GetPageRect().PtInRect(point)) return;
  const int next = PreviewZoom::In(m_state);
  if (next != m_state) SetZoomState(next, &point);
}

void CPrintPreviewWnd::OnRButtonDown(UINT flags, CPoint point) {
  CWnd::OnRButtonDown(flags, point);
  if (!GetPageRect().PtInRect(point)) return;
  const int next = PreviewZoom::Out(m_state);
  if (next != m_state) SetZoomState(next, &point);
}

void CPrintPreviewWnd::OnVScroll(UINT code, int pos) {
  if (m_state == kPreviewPageMode) {
    const int count = GetPageCount();
    const int page = (count + 9) / 10;  // a tenth of the document, at least one page
    switch (code) {
      case SB_LINEUP: m_page -= 1; break;
      case SB_LINEDOWN: m_page += 1; break;
      case SB_PAGEUP: m_page -= std::max(page, 1); break;
      case SB_PAGEDOWN: m_page += std::max(page, 1); break;
      case SB_THUMBPOSITION: m_page = pos; break;
      case kScrollTop: m_page = 0; break;
      case kScrollBottom: m_page = count - 1; break;
      default: return;  // thumb tracking is ignored
    }
    m_page = std::clamp(m_page, 0, std::max(count - 1, 0));
    Invalidate();
    return;
  }
  CRect client;
  GetClientRect(&client);
  const int line = std::max(client.Height() / 10, 1);
  switch (code) {
    case SB_LINEUP: m_scroll.y -= line; break;
    case SB_LINEDOWN: m_scroll.y += line; break;
    case SB_PAGEUP: m_scroll.y -= client.Height(); break;
    case SB_PAGEDOWN: m_scroll.y += client.Height(); break;
    case SB_THUMBPOSITION: m_scroll.y = pos; break;
    default: return;
  }
  ClampScroll();
  Invalidate();
}

void CPrintPreviewWnd::OnHScroll(UINT code, int pos) {
  if (m_state == kPreviewPageMode) return;
  CRect client;
  GetClientRect(&client);
  const int line = std::max(client.Width() / 10, 1);
  switch (code) {
    case SB_LINEUP: m_scroll.x -= line; break;
    case SB_LINEDOWN: m_scroll.x += line; break;
    case SB_PAGEUP: m_scroll.x -= client.Width(); break;
    case SB_PAGEDOWN: m_scroll.x += client.Width(); break;
    case SB_THUMBPOSITION: m_scroll.x = pos; break;
    default: return;
  }
  ClampScroll();
  Invalidate();
}

LRESULT CPrintPreviewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  if (message == kWmHScroll) {
    OnHScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPrintPreviewWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kPreviewZoomCombo) {
    if ((code == CBN_SELCHANGE || code == kComboSelEndOk) && m_zoom && m_zoom->GetCurSel() != CB_ERR)
      SetZoomState(PreviewZoom::StateOfItem(m_zoom->GetCurSel()));
    return TRUE;
  }
  if (m_source == nullptr || code != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
  switch (id) {
    case kPreviewPrintButton: m_source->OnPreviewPrint(); return TRUE;
    case kPreviewCloseButton: m_source->OnPreviewClose(); return TRUE;
    case kPreviewSetupButton: m_source->OnPreviewSetup(); return TRUE;
    case kPreviewLatchedButton: return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
  }
}

void CPrintPreviewWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  ClampScroll();
}

void CPrintPreviewWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(CRect(client.left, client.top, client.right, kPreviewToolBarHeight), kPreviewBar);
  // Separators beside the print and set-up buttons, and right of the close button.
  for (int x : {kPrintRect.left - 2, kPrintRect.right + 2, kCloseRect.right + 2, kSetupRect.left - 2,
                kSetupRect.right + 2})
    dc.FillSolidRect(x, 5, 1, 20, kPreviewSeparator);
  dc.FillSolidRect(CRect(client.left, kPreviewToolBarHeight, client.right, client.bottom), kPreviewBackground);
  CBitmap page;
  if (!m_dc || !m_dc->GetPreviewPage(m_page, &page)) return;
  const CRect rect = GetPageRect();
  const CSize size = page.GetSize();
  dc.FillSolidRect(rect.left + 3, rect.top + 3, rect.Width(), rect.Height(), RGB(0, 0, 0));
  CDC mem;
  mem.CreateCompatibleDC(&dc);
  mem.SelectObject(&page);
  dc.SaveDC();
  dc.IntersectClipRect(CRect(client.left, kPreviewToolBarHeight, client.right, client.bottom));
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(size.cx, size.cy);
  dc.SetViewportExt(std::max<int>(rect.Width(), 1), std::max<int>(rect.Height(), 1));
  dc.SetViewportOrg(rect.left, rect.top);
  dc.BitBlt(0, 0, size.cx, size.cy, &mem, 0, 0, SRCCOPY);
  dc.SetMapMode(MM_TEXT);
  dc.SetViewportOrg(0, 0);
  dc.RestoreDC(-1);
  mem.SelectObject(static_cast<CBitmap*>(nullptr));
}
