/*
 * Keeps a text and a shown flag that can be set before the window exists, and paints the text
 * centred over a filled ground into whichever dc it is given.
 */
#include "pages/panes/MsgWnd.h"

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"

namespace {

// The font kind of a plain text.
constexpr int kMsgFontKind = 0;

}  // namespace

int CMsgWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  fontSize_.ResetSize();
  return 0;
}

void CMsgWnd::SetText(const std::string& text) {
  text_ = text;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMsgWnd::ShowMsg(BOOL show) {
  shown_ = show;
  if (GetSafeHwnd() != nullptr) ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMsgWnd::OnPaint(CDC& dc) { DrawMsg(&dc); }

void CMsgWnd::DrawMsg(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kColorFrameBack));
  CFontRef font = fontSize_.GetCurFontRef(kMsgFontKind, FALSE);
  // The ground is already filled here, so an empty text still wipes the line drawn before.
  if (!font || text_.empty()) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  dc->SetTextColor(colors->GetColor(kColorFrameText));
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text_, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The former font goes back while the font reference is still held, so dc is not left with a
  // font nobody holds.
  dc->SelectObject(old);
}
