/*
 * Runs a bar window with a title, a date, a label and a group of radio buttons. OnCreate builds
 * the controls, OnSize places them through LayoutBar, and a click or the Tab key moves the
 * selection, which is kept in m_selected. The parent window has to implement IBtnWndOwner: it
 * supplies the mode data whose fonts drive the layout, and it is told of clicks. Without such a
 * parent the bar is not laid out. Colours come from the window's colour set, which OnCreate
 * requires.
 */
#include "pages/modules/BtnWnd.h"

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ZRMemDC.h"

namespace {

// The bar's fonts are the settings' first kind.
constexpr int kBarFontKind = 0;

// A row one and a half times as high as its text.
int RowHeight(int textHeight) { return textHeight * 3 / 2; }

}  // namespace

CbtnWnd::CbtnWnd() = default;
CbtnWnd::~CbtnWnd() = default;

CColorSet* CbtnWnd::GetColorSet() const { return GetWndColorSet(this); }

IBtnWndOwner* CbtnWnd::GetOwner() const { return dynamic_cast<IBtnWndOwner*>(GetParent()); }

int CbtnWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CModuleBarWnd::OnCreate(createStruct) == -1) return -1;
  for (int i = 0; i < kModuleBarButtonCount; ++i) {
    m_buttons[i] = MakeControl<CButton>(DlgItemTemplate::Kind::Button, kBtnBarFirstButton + i,
                                        LoadString(kStrModuleBarFirstButton + i), BS_AUTORADIOBUTTON);
    if (m_buttons[i] == nullptr) return -1;
  }
  m_label = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kBtnBarLabelId, LoadString(kStrModuleBarLabel), 0);
  m_date = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kBtnBarDateId,
                                LoadString(kStrBtnBarDate) + kBtnBarEmptyDate, 0);
  m_title = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kBtnBarTitleId, LoadString(kStrBtnBarTitle), 0);
  if (m_label == nullptr || m_date == nullptr || m_title == nullptr) return -1;
  CheckOnly(m_selected);
  // ApplyColors returns silently without a colour set, so the check is made here to fail the
  // creation.
  if (GetColorSet() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CbtnWnd::OnCreate(): no colour set");
    return -1;
  }
  ApplyColors();
  return 0;
}

CDlgControl* CbtnWnd::GetControl(UINT id) const {
  if (id >= kBtnBarFirstButton && id <= kBtnBarLastButton) return m_buttons[id - kBtnBarFirstButton].get();
  if (id == kBtnBarTitleId) return m_title.get();
  if (id == kBtnBarDateId) return m_date.get();
  if (id == kBtnBarLabelId) return m_label.get();
  return nullptr;
}

CButton* CbtnWnd::GetButton(int index) const {
  return index >= 0 && index < kModuleBarButtonCount ? m_buttons[index].get() : nullptr;
}

// Walks the ids in one run from the first button to the label, so a new control's id must lie
// inside that range for the colours to reach it. Entries are null where no control exists.
std::vector<CDlgControl*> CbtnWnd::GetBarControls() const {
  std::vector<CDlgControl*> controls;
  for (UINT id = kBtnBarFirstButton; id <= kBtnBarLabelId; ++id) controls.push_back(GetControl(id));
  return controls;
}

CZRMemDC& CbtnWnd::GetPrintMemory() const { return CZRMemDC::ForClass<CbtnWnd>(); }

void CbtnWnd::CheckOnly(int index) {
  for (int i = 0; i < kModuleBarButtonCount; ++i)
    if (m_buttons[i] != nullptr) m_buttons[i]->SetCheck(i == index ? BST_CHECKED : BST_UNCHECKED);
}

void CbtnWnd::ApplyColors() {
  CColorSet* colors = GetColorSet();
  if (colors == nullptr) return;
  m_back = colors->GetColor(kBtnBarColorBack);
  const COLORREF text = colors->GetColor(kBtnBarColorText);
  for (CDlgControl* control : GetBarControls())
    if (control != nullptr && control->GetSafeHwnd() != nullptr) {
      control->SetTextColors(text, m_back, text, m_back, TRUE);
      control->Invalidate();
    }
}

void CbtnWnd::OnColorsChanged() {
  ApplyColors();
  Invalidate(TRUE);
}

void CbtnWnd::DrawBackground(CDC* dc) {
  CColorSet* colors = GetColorSet();
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kBtnBarColorBack));
}

void CbtnWnd::SetDate(const std::string& text) {
  if (m_date == nullptr || m_date->GetSafeHwnd() == nullptr) return;
  const std::string line = LoadString(kStrBtnBarDate) + text;
  // The control's text includes the caption, so the whole line is compared; an unchanged date
  // costs no repaint.
  if (m_date->GetText() == line) return;
  m_date->SetText(line);
  m_date->Invalidate();
}

// Computes the bar's rectangle for the given width and places the controls only if move is TRUE.
// The fonts are set and m_layout is updated in both cases. Without mode data, title control or
// body font the result stays empty and m_layout keeps its former value.
void CbtnWnd::LayoutBar(CRect& result, int left, int top, int right, BOOL move) {
  result.SetRectEmpty();
  IBtnWndOwner* owner = GetOwner();
  CModeData* data = owner != nullptr ? owner->GetBarModeData() : nullptr;
  // The title is the last control OnCreate makes, so a size message that comes earlier stops here.
  if (data == nullptr || m_title == nullptr) return;
  if (data->GetFontSize() <= 0) data->Validate();
  CFontRef body = data->GetFontRef(kBarFontKind);
  CFontRef larger = data->GetLargerFontRef(kBarFontKind);
  if (body == nullptr) return;
  CFont& bodyFont = body->GetFont();
  CFont& titleFont = larger != nullptr ? larger->GetFont() : bodyFont;
  for (UINT id = kBtnBarFirstButton; id <= kBtnBarLabelId; ++id)
    if (CDlgControl* control = GetControl(id); control != nullptr && id != kBtnBarTitleId) control->SetFont(&bodyFont);
  m_title->SetFont(&titleFont);
  const int width = right - left;
  // The title row, centred when it fits beside a gap.
  const CSize t = MeasureIn(titleFont, m_title->GetText());
  const CSize s = MeasureIn(titleFont, kModuleBarGapSample);
  const int titleTop = top + s.cy / 2;
  const int titleHeight = RowHeight(t.cy);
  CRect title(left, titleTop, right, titleTop + titleHeight);
  // With left 0, right 300, a gap of 20 and a title of 100, the title spans 90 to 190. If it does
  // not fit, it keeps the full width of the bar.
  if (width >= t.cx + s.cx) {
    title.left = left + (width - s.cx - t.cx) / 2;
    title.right = title.left + t.cx;
  }
  // The date row below it, at the right when it fits beside half a gap.
  const CSize n = MeasureIn(bodyFont, kModuleBarGapSample);
  const CSize d = MeasureIn(bodyFont, LoadString(kStrBtnBarDate) + kModuleBarDateSample);
  const CSize a = MeasureIn(bodyFont, LoadString(kStrModuleBarLabel));
  const CSize b = MeasureIn(bodyFont, LoadString(kStrModuleBarLastButton));
  const int dateTop = title.bottom;
  CRect date(left, dateTop, right, dateTop + RowHeight(d.cy));
  // In the same bar a date text of 120 gives 160 to 290: half a gap stays free at the right edge
  // and half is slack for the text.
  if (width >= d.cx + n.cx) {
    date.left = right - d.cx - n.cx;
    date.right = right - n.cx / 2;
  }
  // The label and the buttons, wrapping into new rows that start one gap in.
  const int h = RowHeight(b.cy);
  int y = date.bottom;
  const CRect label(left + n.cx, y, left + n.cx + n.cx / 2 + a.cx, y + h);
  const int buttonWidth = b.cx + kBtnBarButtonExtraWidth;
  const int step = buttonWidth + n.cx / 2;
  // x counts from left, unlike the rectangles, and starts half a gap behind the label's right
  // edge.
  int x = a.cx + 2 * n.cx;
  std::array<CRect, kModuleBarButtonCount> buttons;
  for (int i = 0; i < kModuleBarButtonCount; ++i) {
    // A step includes the half gap after the button, which must fit too. With width 300, a label
    // of 40, a gap of 20 and buttons 70 wide, the step is 80: buttons start at 80 and 160, and a
    // third, which would need 320, goes to 20 in the next row.
    if (width < x + step) {
      x = n.cx;
      y += h;
    }
    buttons[i] = CRect(left + x, y, left + x + buttonWidth, y + h);
    x += step;
  }
  if (move) {
    m_title->MoveWindow(title);
    m_date->MoveWindow(date);
    m_label->MoveWindow(label);
    for (int i = 0; i < kModuleBarButtonCount; ++i) m_buttons[i]->MoveWindow(buttons[i]);
  }
  result = CRect(left, top, right, y + h);
  m_layout = result;
}

void CbtnWnd::OnSize(UINT type, int cx, int cy) {
  CModuleBarWnd::OnSize(type, cx, cy);
  CRect result;
  LayoutBar(result, 0, 0, cx, TRUE);
}

BOOL CbtnWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id < kBtnBarFirstButton || id > kBtnBarLastButton) return CModuleBarWnd::OnCommand(wParam, lParam);
  // The selection and the checks are updated before the owner is told, so its handler meets the
  // bar in its new state.
  m_selected = static_cast<int>(id - kBtnBarFirstButton);
  // The buttons form one group: the clicked one alone stays checked.
  CheckOnly(m_selected);
  if (IBtnWndOwner* owner = GetOwner()) owner->OnBarButton(m_selected);
  return TRUE;
}

BOOL CbtnWnd::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_TAB) return CModuleBarWnd::PreTranslateMessage(msg);
  // Tab checks and focuses the button after the focused one (after the last the first); the key stops here.
  int focused = -1;
  CWnd* focus = GetFocusWnd();
  for (int i = 0; i < kModuleBarButtonCount; ++i)
    if (m_buttons[i] != nullptr && focus == m_buttons[i].get()) focused = i;
  // When none of the buttons has the focus, the step starts from the selected one; a negative
  // m_selected leads to button 0.
  if (focused < 0) focused = m_selected;
  const int next = focused < 0 ? 0 : (focused + 1) % kModuleBarButtonCount;
  if (m_buttons[next] == nullptr) return TRUE;
  CheckOnly(next);
  m_buttons[next]->SetFocus();
  m_selected = next;
  return TRUE;
}
