/*
 * Joins the filter bar's child controls to the filter logic held in filter_. Clicks and edits
 * arrive in OnCommand, are passed to filter_, and ShowKind then copies its state back to the
 * buttons, so filter_ and not the controls decides what is pressed. A timer running as long as the
 * window gives filter_ the ticks on which typed text is reported. OnSize places the controls from
 * the right edge.
 */
#include "alerts/RTMonitorFilterWnd.h"

#include <algorithm>

#include "alerts/AlertConstants.h"
#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"

namespace {

// The kind buttons are as wide as this text in their font.
constexpr const char* kKindWidthText = "國國 ";
// The clear button's caption (the bar draws no picture of its own).
constexpr const char* kClearText = "×";
// Layout within the bar: the buttons' margins and the box's and clear button's places from the right.
constexpr int kButtonTop = 2;
constexpr int kBoxTop = 3;
constexpr int kBoxLeftFromRight = 124;
constexpr int kClearWidth = 16;
constexpr int kFirstButtonExtra = 131;
constexpr int kButtonsEnd = 128;
constexpr int kBoxInset = 2;

template <typename Control>
std::unique_ptr<Control> MakeControl(CWnd* parent, DlgItemTemplate::Kind kind, UINT id, const std::string& text,
                                     DWORD style) {
  auto control = std::make_unique<Control>();
  DlgItemTemplate item;
  item.kind = kind;
  item.id = static_cast<int>(id);
  item.text = text;
  item.style = style;
  // A control whose window cannot be made is freed here and comes back as null; Create tests all
  // four at once.
  if (!control->CreateFromTemplate(item, parent)) return nullptr;
  return control;
}

}  // namespace

CRTMonitorFilterWnd::CRTMonitorFilterWnd() = default;
CRTMonitorFilterWnd::~CRTMonitorFilterWnd() {
  // The window must go while this object is still whole: in the base class's destructor a virtual
  // call would no longer reach this class's OnDestroy, which stops the timer.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CRTMonitorFilterWnd::Create(CWnd* parent, CColorSet* colors) {
  if (parent == nullptr || colors == nullptr) return FALSE;
  colors_ = colors;
  if (!CWnd::Create(std::string(), std::string(), WS_CHILD, GetInitialRect(), parent, kFilterWndId)) return FALSE;
  symbol_ = MakeControl<CButton>(this, DlgItemTemplate::Kind::CheckBox, kFilterSymbolButtonId,
                                 LoadString(kIdsFilterSymbol), BS_PUSHLIKE);
  sensor_ = MakeControl<CButton>(this, DlgItemTemplate::Kind::CheckBox, kFilterSensorButtonId,
                                 LoadString(kIdsFilterSensor), BS_PUSHLIKE);
  clear_ = MakeControl<CButton>(this, DlgItemTemplate::Kind::CheckBox, kFilterClearButtonId, kClearText, BS_PUSHLIKE);
  box_ = MakeControl<CEdit>(this, DlgItemTemplate::Kind::Edit, kFilterBoxId, std::string(), 0);
  if (!symbol_ || !sensor_ || !clear_ || !box_) return FALSE;
  box_->SetLimitText(kFilterBoxChars);
  ShowKind();
  // Started only once all the controls exist. It ticks whether or not a change is waiting; a tick
  // without one does nothing in the filter.
  SetTimer(kFilterTimer, kFilterTimerMs);
  ShowWindow(SW_SHOW);
  return TRUE;
}

CButton* CRTMonitorFilterWnd::GetKindButton(int kind) const {
  return kind == CRTMonitorFilter::kKindSymbol ? symbol_.get() : kind == CRTMonitorFilter::kKindSensor ? sensor_.get() : nullptr;
}

int CRTMonitorFilterWnd::GetMinWidth() const {
  return 2 * CDC().GetTextExtent(kKindWidthText).cx + kFilterFixedWidth;
}

void CRTMonitorFilterWnd::ShowKind() {
  if (symbol_) symbol_->SetCheck(filter_.GetKind() == CRTMonitorFilter::kKindSymbol ? BST_CHECKED : BST_UNCHECKED);
  if (sensor_) sensor_->SetCheck(filter_.GetKind() == CRTMonitorFilter::kKindSensor ? BST_CHECKED : BST_UNCHECKED);
  if (clear_) clear_->SetCheck(filter_.IsClearChecked() ? BST_CHECKED : BST_UNCHECKED);
}

void CRTMonitorFilterWnd::SetFilter(int kind, const std::string& text) {
  // The box shows the text before the report, so the list reads the same text the bar shows.
  if (box_) box_->SetText(text);
  // This also drops a typed change still waiting for the timer, so the list does not get a second
  // report at the next tick.
  filter_.SetFilter(kind, text);
  ShowKind();
  Invalidate(FALSE);
}

BOOL CRTMonitorFilterWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kFilterBoxId && code == EN_CHANGE && box_) {
    filter_.OnEditChange(box_->GetText());
  } else if ((id == kFilterSymbolButtonId || id == kFilterSensorButtonId) && code == BN_CLICKED) {
    filter_.OnKindButton(id == kFilterSymbolButtonId ? CRTMonitorFilter::kKindSymbol : CRTMonitorFilter::kKindSensor);
  } else if (id == kFilterClearButtonId && code == BN_CLICKED) {
    // Read before the click is handled, because OnClearButton changes this state. The box needs
    // emptying only if the button was checked.
    const bool hadText = filter_.IsClearChecked();
    filter_.OnClearButton();
    if (hadText && box_) box_->SetText(std::string());
  } else {
    return CWnd::OnCommand(wParam, lParam);
  }
  // Set again after each handled command: a click on the kind already chosen leaves its button
  // down, and the two kind buttons are never both down.
  ShowKind();
  return TRUE;
}

void CRTMonitorFilterWnd::OnTimer(UINT_PTR id) {
  if (id == kFilterTimer) filter_.OnTimer();
}

void CRTMonitorFilterWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A size message can arrive while Create is still making the window, before the controls exist.
  if (!symbol_ || !sensor_ || !box_ || !clear_) return;
  const bool fits = cx >= GetMinWidth() && cy >= 2;
  for (CWnd* control : {static_cast<CWnd*>(symbol_.get()), static_cast<CWnd*>(sensor_.get()),
                        static_cast<CWnd*>(box_.get())})
    control->ShowWindow(fits ? SW_SHOW : SW_HIDE);
  if (!fits) return;
  const int w = CDC().GetTextExtent(kKindWidthText).cx;
  // Each kind button spans its text's width and the gap the two leave between them.
  const int buttonWidth = w + kFirstButtonExtra - kButtonsEnd;
  // The places join up without overlap. With cx 205 and a text width w of 30, the symbol button
  // runs from 14 to 47, the sensor button from 47 to 80, the box from 81 to 189 and the clear
  // button from 189 to 205. A change to one constant therefore moves a border that its neighbour
  // also relies on.
  symbol_->MoveWindow(cx - 2 * w - kFirstButtonExtra, kButtonTop, buttonWidth, cy - 2 * kButtonTop, TRUE);
  sensor_->MoveWindow(cx - w - kButtonsEnd, kButtonTop, buttonWidth, cy - 2 * kButtonTop, TRUE);
  box_->MoveWindow(cx - kBoxLeftFromRight, kBoxTop, kBoxLeftFromRight - kClearWidth, cy - 2 * kBoxTop, TRUE);
  clear_->MoveWindow(cx - kClearWidth, kBoxTop, kClearWidth, cy - 2 * kBoxTop, TRUE);
}

void CRTMonitorFilterWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, colors_ != nullptr ? colors_->GetColor(kFilterClrBackground) : RGB(0, 0, 0));
  CRect inner = client;
  // Only top and bottom shrink, by 2 each, so the background colour stays visible as a strip above
  // and below the box colour.
  inner.DeflateRect(0, kBoxInset);
  if (colors_ != nullptr) dc.FillSolidRect(inner, colors_->GetColor(kFilterClrBox));
}

void CRTMonitorFilterWnd::OnDestroy() {
  KillTimer(kFilterTimer);
  CWnd::OnDestroy();
}
