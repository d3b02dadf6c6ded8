/*
 * Creates, paints and prints a bar whose background and control list come from the derived class
 * through DrawBackground and GetBarControls. OnPaint draws the background alone, since the
 * controls are windows of their own, while PrintTo has to draw both into one DC.
 */
#include "pages/modules/ModuleBarWnd.h"

#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ContextObjHandler.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/ZRMemDC.h"
#include "util/TileBlit.h"

CModuleBarWnd::CModuleBarWnd() = default;
CModuleBarWnd::~CModuleBarWnd() = default;

// Measures in a screen-compatible memory DC, so no window is needed. A font never made is not
// selected, and the DC's default font is measured.
CSize CModuleBarWnd::MeasureIn(const CFont& font, const std::string& text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CContextObjHandler<CFont> select(&dc, font.IsCreated() ? const_cast<CFont*>(&font) : nullptr);
  return dc.GetTextExtent(text);
}

BOOL CModuleBarWnd::CopyFont(const CFont* source, CFont& target) {
  LOGFONT lf{};
  // The source is read before the target is deleted, so a failure here leaves the target usable.
  if (source == nullptr || !source->IsCreated() || source->GetLogFont(&lf) == 0) return FALSE;
  target.DeleteObject();
  if (source->PointSize10() > 0) return target.CreatePointFont(source->PointSize10(), lf.lfFaceName);
  return target.CreateFontIndirect(&lf);
}

BOOL CModuleBarWnd::CreateBarControl(CDlgControl& control, DlgItemTemplate::Kind kind, UINT id,
                                     const std::string& text, DWORD style) {
  DlgItemTemplate item;
  item.kind = kind;
  item.id = static_cast<int>(id);
  item.text = text;
  item.style = style;
  if (control.CreateFromTemplate(item, this)) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: control %u cannot be made", GetRuntimeClass()->m_lpszClassName, id);
  return FALSE;
}

void CModuleBarWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  CDC memory;
  CBitmap picture;
  if (!memory.CreateCompatibleDC(&dc) || !picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
    DrawBackground(&dc);
    return;
  }
  // Declared last and so destroyed first, while the DC and the bitmap it refers to still exist.
  CContextObjHandler<CBitmap> select(&memory, &picture);
  DrawBackground(&memory);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0);
}

void CModuleBarWnd::PrintTo(CDC* dc) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const bool preview = main != nullptr && main->IsInPrintPreview();
  CDC* memory = GetPrintMemory().GetDC(client.Size(), !preview);
  CDC* target = memory != nullptr ? memory : dc;
  DrawBackground(target);
  for (CDlgControl* control : GetBarControls()) {
    // MakeControl returns null on failure, so the list may hold gaps; hidden controls are not
    // printed.
    if (control == nullptr || control->GetSafeHwnd() == nullptr || !control->IsWindowVisible()) continue;
    CRect place;
    control->GetWindowRect(&place);
    // GetWindowRect gives screen coordinates; the control is drawn at its place within the bar.
    ScreenToClient(m_hWnd, &place);
    control->Printing(target, 1, place.left, place.top);
  }
  // Without the off-screen DC everything already went straight into dc, and nothing is left to
  // copy.
  if (memory != nullptr) BlitInTiles(dc, memory, client.left, client.top, client.right, client.bottom, preview);
}
