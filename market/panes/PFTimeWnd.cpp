/*
 * Lays out and draws a bar with a caption, a period button and a read-only range box. Ranges
 * arrive through SetRange or SetRangeByPeriod and are kept in the box, not in the bar. OnCreate
 * makes the child windows, OnSize places them and computes the caption's rectangle, and DrawFace
 * then uses that rectangle for both painting and printing. The button's click opens a menu whose
 * commands go to another window, so choosing a period does not change the range here.
 */
#include "market/panes/PFTimeWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "market/MarketConstants.h"
#include "market/panes/AvailableFace.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/compare/EffectCompareData.h"


namespace {

void MakeBarFont(CFont& font, int height) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfFaceName = AvailableFaceOrDefault(kPFTimeFontFace, "CPFTimeWnd");
  font.CreateFontIndirect(&lf);
}

// A scratch DC to measure text in before the bar paints.
int TextWidth(CFont& font, const std::string& text) {
  // A memory DC needs no window, so widths can be measured before the bar exists. When the DC or
  // bitmap cannot be made the width is 0.
  CDC dc;
  CBitmap bitmap;
  if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, 1, 1)) return 0;
  CBitmap* oldBitmap = dc.SelectObject(&bitmap);
  CFont* oldFont = dc.SelectObject(&font);
  const int width = dc.GetTextExtent(text).cx;
  // The former objects go back in before the bitmap and DC are destroyed, since GDI objects should
  // not be deleted while selected.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBitmap);
  return width;
}

}  // namespace

CPFTimeWnd::CPFTimeWnd() {
  // The fonts are made here and not in OnCreate because GetPreferredWidth measures with them and
  // may be asked before the window is created.
  MakeBarFont(m_rangeFont, kPFTimeRangeFontHeight);
  MakeBarFont(m_captionFont, kPFTimeCaptionFontHeight);
}

CPFTimeWnd::~CPFTimeWnd() = default;

void CPFTimeWnd::SetRange(const CTime& from, const CTime& to) {
  m_rangeEdit.SetDates(from.GetYear(), from.GetMonth(), from.GetDay(), to.GetYear(), to.GetMonth(), to.GetDay());
}

BOOL CPFTimeWnd::SetRangeByPeriod(int type, int year, int month, int day) {
  int startYear = 0, startMonth = 0, startDay = 0;
  // The given day is the range's end and the period decides its start. SetDates still checks both
  // ends, so FALSE can come from either step.
  if (!CEffectCompareData::PeriodStart(type, year, month, day, startYear, startMonth, startDay)) return FALSE;
  return m_rangeEdit.SetDates(startYear, startMonth, startDay, year, month, day);
}

int CPFTimeWnd::GetPreferredWidth() {
  // Measures the widest range, not the current one, so the width does not change with the dates
  // shown.
  return TextWidth(m_rangeFont, kPFTimeWidestRange) + TextWidth(m_captionFont, LoadString(IDS_PFTIME_CAPTION)) +
         kPFTimeExtraWidth;
}

std::unique_ptr<CMenu> CPFTimeWnd::BuildPeriodMenu() {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  // Each command number is also the number of its caption string, so a new preset needs both under
  // the same number inside this range.
  for (UINT command = kCmdEffectRangeFirst; command <= kCmdEffectRangeLast; ++command)
    menu->AppendMenu(MF_STRING, command, LoadString(command));
  return menu;
}

CRect CPFTimeWnd::GetButtonRect() const {
  return CRect(kPFTimeEdge, kPFTimeInnerTop, kPFTimeEdge + kPFTimeButtonSize, kPFTimeInnerTop + kPFTimeButtonSize);
}

int CPFTimeWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_periodButton.Create(std::string(), WS_CHILD | WS_VISIBLE, GetButtonRect(), this, kPFTimePeriodButtonId)) return -1;
  // A missing bitmap is logged and leaves the button without its icon; the bar is still created.
  if (m_buttonImages.Create(GetResBitmapPath(kPFTimeButtonBitmap), kPFTimeButtonSize, kPFTimeButtonMask))
    m_periodButton.SetIcon(&m_buttonImages, kPFTimeButtonImage);
  else
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPFTimeWnd: bitmap %u cannot be read", kPFTimeButtonBitmap);
  // Created with an empty rectangle, because OnSize computes the box's place from the bar's width.
  if (!m_rangeEdit.Create(CRect(), this, kPFTimeRangeEditId)) return -1;
  m_rangeEdit.SetFont(&m_rangeFont);
  return 0;
}

void CPFTimeWnd::OnDestroy() {
  // The box's window goes while m_rangeFont, the font set on it, still exists.
  if (m_rangeEdit.GetSafeHwnd() != nullptr) m_rangeEdit.DestroyWindow();
  CWnd::OnDestroy();
}

void CPFTimeWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  const int w = TextWidth(m_rangeFont, kPFTimeWidestRange);
  // The box is anchored to the right edge and sized for the widest range, so it moves with the
  // window's width while caption and button stay at the left. The handle tests cover a size
  // message that comes before the children exist.
  if (m_rangeEdit.GetSafeHwnd() != nullptr)
    m_rangeEdit.MoveWindow(CRect(cx - kPFTimeEdge - w - kPFTimeEditPad, kPFTimeInnerTop, cx - kPFTimeEdge, cy - kPFTimeInnerTop));
  const int captionWidth = TextWidth(m_captionFont, LoadString(IDS_PFTIME_CAPTION));
  m_captionRect = CRect(kPFTimeCaptionLeft, kPFTimeCaptionTop, kPFTimeCaptionLeft + kPFTimeEdge + captionWidth, cy - 1);
  if (m_periodButton.GetSafeHwnd() != nullptr) m_periodButton.MoveWindow(GetButtonRect());
}

void CPFTimeWnd::DrawFace(CDC& dc, const CRect& client) {
  CColorSet* colors = GetWndColorSet(this);
  // Without a colour set nothing is drawn, and Print leaves before its own parts for the same
  // reason.
  if (colors == nullptr) return;
  dc.FillSolidRect(client, colors->GetColor(CLR_BACKGROUND));
  CFont* oldFont = dc.SelectObject(&m_captionFont);
  const COLORREF oldText = dc.SetTextColor(colors->GetColor(kPFTimeCaptionColor));
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  CRect caption = m_captionRect;
  dc.DrawText(LoadString(IDS_PFTIME_CAPTION), caption, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldText);
  dc.SelectObject(oldFont);
}

void CPFTimeWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawFace(dc, client);
}

void CPFTimeWnd::Print(CDC* dc, int scale) {
  if (dc == nullptr || GetSafeHwnd() == nullptr || GetWndColorSet(this) == nullptr) return;
  CRect client;
  GetClientRect(&client);
  DrawFace(*dc, client);
  if (m_periodButton.GetSafeHwnd() != nullptr) {
    const CRect button = GetButtonRect();
    m_periodButton.Printing(dc, scale, button.left * scale, button.top * scale);
  }
  if (m_rangeEdit.GetSafeHwnd() != nullptr) {
    CRect box;
    m_rangeEdit.GetWindowRect(&box);
    CRect bar;
    GetWindowRect(&bar);
    CFont printFont;
    MakeBarFont(printFont, kPFTimeRangeFontHeight);
    // Subtracting the two screen positions gives the box's offset inside the bar: a box at 640 in
    // a bar at 500 is 140 in, or 280 at scale 2. The text is drawn here because the box is a
    // separate window that DrawFace does not cover.
    m_rangeEdit.DrawForPrint(*dc, (box.left - bar.left) * scale, (box.top - bar.top) * scale + 1, &printFont);
  }
}

void CPFTimeWnd::OpenPeriodMenu() {
  std::unique_ptr<CMenu> menu = BuildPeriodMenu();
  CRect button;
  m_periodButton.GetWindowRect(&button);
  // The menu belongs to the owning main frame: a preset goes through its command routing to the active pane, the
  // performance pane the click on the button made active. The bar only offers the presets; outside a main frame
  // they go to the pane that holds the bar.
  CWnd* owner = dynamic_cast<CWnd*>(GetPaneMainFrame(this));
  if (owner == nullptr) owner = GetParent();
  // The menu opens under the button's lower left corner, in screen coordinates. The local pointer
  // keeps it alive while it is being tracked.
  menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, owner);
}

BOOL CPFTimeWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word holds the control's number. TRUE marks the click as handled; other commands go on
  // to the base class.
  if (LOWORD(wParam) == kPFTimePeriodButtonId) {
    OpenPeriodMenu();
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}
