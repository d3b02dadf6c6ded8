/*
 * Runs a bar of child controls that are looked up by id, and keeps their colours, fonts and date
 * text in members that are pushed to the controls once these have windows. Creation makes the
 * controls and selects the first button. After that each resize runs LayoutBar, which measures the
 * texts, places the controls and records the rectangle they need. A button's command passes
 * through OnCommand, which updates the selection before the parent hears of it.
 */
#include "pages/modules/CtrlWnd.h"

#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ZRMemDC.h"

namespace {


}  // namespace

CCtrlWnd::CCtrlWnd() = default;
CCtrlWnd::~CCtrlWnd() = default;

int CCtrlWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CModuleBarWnd::OnCreate(createStruct) == -1) return -1;
  const std::string face = LoadString(kStrModuleBarFontFace);
  m_titleFont.CreatePointFont(kModuleBarFontPoints, face);
  m_bodyFont.CreatePointFont(kModuleBarFontPoints, face);
  m_title = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kCtrlBarTitleId, LoadString(kStrCtrlBarTitle), 0);
  m_dateText = LoadString(kStrCtrlBarDate);
  m_date = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kCtrlBarDateId, m_dateText, 0);
  m_label = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kCtrlBarLabelId, LoadString(kStrModuleBarLabel), 0);
  if (m_title == nullptr || m_date == nullptr || m_label == nullptr) return -1;
  for (int i = 0; i < kModuleBarButtonCount; ++i) {
    m_buttons[i] = MakeControl<CButton>(DlgItemTemplate::Kind::Button, kCtrlBarFirstButton + i,
                                        LoadString(kStrModuleBarFirstButton + i), BS_AUTORADIOBUTTON);
    if (m_buttons[i] == nullptr) return -1;
  }
  // The index and the check marks must agree from the start, because the Tab key steps on from
  // m_selected and not from the marks.
  m_selected = 0;
  CheckOnly(0);
  ApplyFonts();
  ApplyColors();
  return 0;
}

// The loops in this class walk the ids through this lookup, so the ids must keep their order:
// title, date, label, then the buttons. The bar goes on owning the control; the caller only
// borrows the pointer.
CDlgControl* CCtrlWnd::GetControl(UINT id) const {
  if (id == kCtrlBarTitleId) return m_title.get();
  if (id == kCtrlBarDateId) return m_date.get();
  if (id == kCtrlBarLabelId) return m_label.get();
  if (id >= kCtrlBarFirstButton && id <= kCtrlBarLastButton) return m_buttons[id - kCtrlBarFirstButton].get();
  return nullptr;
}

CButton* CCtrlWnd::GetButton(int index) const {
  return index >= 0 && index < kModuleBarButtonCount ? m_buttons[index].get() : nullptr;
}

void CCtrlWnd::SetBkColor(COLORREF color) {
  m_back = color;
  ApplyColors();
  Invalidate(TRUE);
}

void CCtrlWnd::SetTextColor(COLORREF color) {
  m_text = color;
  ApplyColors();
  Invalidate(TRUE);
}

// The colour setters may run before creation: the members keep the colours, controls without a
// window are skipped here, and OnCreate calls this again once they exist.
void CCtrlWnd::ApplyColors() {
  for (UINT id = kCtrlBarTitleId; id <= kCtrlBarLastButton; ++id)
    if (CDlgControl* control = GetControl(id); control != nullptr && control->GetSafeHwnd() != nullptr) {
      control->SetTextColors(m_text, m_back, m_text, m_back, TRUE);
      control->Invalidate();
    }
}

// A new font moves nothing by itself; the controls are placed for it by the next LayoutBar.
void CCtrlWnd::SetBodyFont(const CFont* font) {
  if (CopyFont(font, m_bodyFont)) ApplyFonts();
}

void CCtrlWnd::SetTitleFont(const CFont* font) {
  if (CopyFont(font, m_titleFont)) ApplyFonts();
}

void CCtrlWnd::ApplyFonts() {
  if (m_title != nullptr && m_title->GetSafeHwnd() != nullptr) m_title->SetFont(&m_titleFont);
  for (UINT id = kCtrlBarDateId; id <= kCtrlBarLastButton; ++id)
    if (CDlgControl* control = GetControl(id); control != nullptr && control->GetSafeHwnd() != nullptr)
      control->SetFont(&m_bodyFont);
}

void CCtrlWnd::SetDate(const std::string& text) {
  // m_dateText keeps the whole text while the control may hold a shortened one, so a later, wider
  // layout can show the full date again.
  m_dateText = LoadString(kStrCtrlBarDate) + text;
  ShowDateText();
}

void CCtrlWnd::ShowDateText() {
  if (m_date == nullptr || m_date->GetSafeHwnd() == nullptr) return;
  CRect box;
  m_date->GetClientRect(&box);
  std::string shown = m_dateText;
  // Before its first layout the line has no width: it keeps the whole text until it has one.
  if (box.Width() > 0 && MeasureIn(m_bodyFont, shown).cx > box.Width()) {
    // Whole UTF-8 characters are dropped from the end until the text with the ellipsis fits.
    std::string head = m_dateText;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to its first byte and
    // a three-byte character goes as a whole. If not even the ellipsis fits, head runs empty and
    // the ellipsis stands alone.
    while (!head.empty()) {
      size_t cut = head.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
      head.erase(cut);
      if (MeasureIn(m_bodyFont, head + kEllipsis).cx <= box.Width()) break;
    }
    shown = head + kEllipsis;
  }
  if (m_date->GetText() != shown) m_date->SetText(shown);
}

void CCtrlWnd::LayoutBar() {
  if (m_title == nullptr || m_date == nullptr || m_label == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int width = client.Width();
  const CSize title = MeasureIn(m_titleFont, m_title->GetText());
  m_title->MoveWindow((width - title.cx) / 2, kCtrlBarTitleTop, title.cx, title.cy);
  // The width comes from a sample date, so the line keeps its place whatever date is set. If the
  // client is 300 wide, the margin 10 and the measured text 100, the line starts at 190, is 105
  // wide and ends at 295.
  const CSize date = MeasureIn(m_bodyFont, LoadString(kStrCtrlBarDate) + kModuleBarDateSample);
  // The line keeps half its right margin as slack: a label that measures a pixel wider than the DC wraps its date
  // onto a line of its own, out of sight.
  m_date->MoveWindow(width - date.cx - kCtrlBarMargin, title.cy + kCtrlBarDateGap,
                     std::min<int>(date.cx + kCtrlBarMargin / 2, width), date.cy);
  // The shortening reads the date line's client width, so it has to follow the move.
  ShowDateText();
  int x = kCtrlBarMargin;
  int y = title.cy + kCtrlBarRowGap + date.cy;
  // Zero means that no control is placed yet, which keeps the label on the first row however
  // narrow the bar is.
  int height = 0;
  for (UINT id = kCtrlBarLabelId; id <= kCtrlBarLastButton; ++id) {
    CDlgControl* control = GetControl(id);
    const CSize text = MeasureIn(m_bodyFont, control->GetText());
    const int w = text.cx + kCtrlBarControlExtraWidth;
    // A control that would pass the right edge starts a new row (with the height of the row before).
    if (width < x + w && height > 0) {
      x = kCtrlBarMargin;
      y += height;
    }
    height = text.cy + kCtrlBarControlExtraHeight;
    control->MoveWindow(x, y, w, height);
    x += w;
  }
  m_needed = client;
  m_needed.bottom = y + height + kCtrlBarBottomRoom;
  Invalidate(TRUE);
}

void CCtrlWnd::OnSize(UINT type, int cx, int cy) {
  CModuleBarWnd::OnSize(type, cx, cy);
  LayoutBar();
}

void CCtrlWnd::DrawBackground(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, m_back);
}

std::vector<CDlgControl*> CCtrlWnd::GetBarControls() const {
  std::vector<CDlgControl*> controls;
  for (UINT id = kCtrlBarTitleId; id <= kCtrlBarLastButton; ++id) controls.push_back(GetControl(id));
  return controls;
}

CZRMemDC& CCtrlWnd::GetPrintMemory() const { return CZRMemDC::ForClass<CCtrlWnd>(); }

void CCtrlWnd::CheckOnly(int index) {
  for (int i = 0; i < kModuleBarButtonCount; ++i)
    if (m_buttons[i] != nullptr) m_buttons[i]->SetCheck(i == index ? BST_CHECKED : BST_UNCHECKED);
}

// The parent gets the bare id, with notification code and control handle 0. The selection is set
// before the message is sent, so a parent that calls GetSelected while handling it reads the new
// index.
BOOL CCtrlWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id < kCtrlBarFirstButton || id > kCtrlBarLastButton) return CModuleBarWnd::OnCommand(wParam, lParam);
  m_selected = static_cast<int>(id - kCtrlBarFirstButton);
  CheckOnly(m_selected);
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, id, 0);
  return TRUE;
}

BOOL CCtrlWnd::PreTranslateMessage(MSG* msg) {
  // Tab clicks the next term (after the fifth the first) and then moves the focus as usual.
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
    const int next = (m_selected + 1) % kModuleBarButtonCount;
    if (m_buttons[next] != nullptr) m_buttons[next]->Click();
  }
  return CModuleBarWnd::PreTranslateMessage(msg);
}
