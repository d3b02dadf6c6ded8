/*
 * Lets the user choose and order the charts of the bid/ask pane and set its title switch and
 * fonts. The chart lists and their move buttons belong to m_charts, which LoadData fills from the
 * data and SaveData reads back together with the font faces. Font size and title do not wait for
 * SaveData: OnCommand puts them into the data at once. The methods reach the data through Data(),
 * which is null unless the page sits in a CModePS_BidAsk sheet, so they test it before use.
 */
#include "modes/ModePP_BidAsk_2.h"

#include <algorithm>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeListEntries.h"
#include "modes/ModePS_BidAsk.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts among the bid/ask pages' strings (see page 1).
constexpr UINT kBA2TextPage2 = 23;
constexpr UINT kBA2TextOffered = 24;
constexpr UINT kBA2TextChosen = 25;
constexpr UINT kBA2TextAdd = 26;
constexpr UINT kBA2TextRemove = 27;
constexpr UINT kBA2TextTitle = 28;
constexpr UINT kBA2TextFont = 29;

// The argument is an offset from the first bid/ask string, so the constants above must match the
// order of the strings: kBA2TextAdd loads IDS_MODE_BIDASK_TEXT_FIRST + 26.
std::string BA2Text(UINT text) { return LoadString(IDS_MODE_BIDASK_TEXT_FIRST + text); }

// These controls are not in the dialog template; OnInitDialog creates them. The rectangles must
// fit the gaps BuildPage leaves: the offered list ends at x 190, the add and remove buttons take
// 196 to 252, the chosen list starts at 258.
const CRect kBA2OfferedRect(12, 34, 190, 290);
const CRect kBA2ChosenRect(258, 34, 420, 290);
const CRect kBA2UpRect(426, 130, 450, 154);
const CRect kBA2DownRect(426, 160, 450, 184);
const CRect kBA2FontSizeRect(80, 334, 150, 358);

}  // namespace

CModePP_BidAsk_2::CModePP_BidAsk_2() : CModePropertyPage(IDD_MODE_BIDASK_2) {}

CModePP_BidAsk_2::~CModePP_BidAsk_2() = default;

CBidAskModeData* CModePP_BidAsk_2::Data() const {
  auto* sheet = dynamic_cast<CModePS_BidAsk*>(GetSheet());
  return sheet != nullptr ? sheet->GetBidAskData() : nullptr;
}

void CModePP_BidAsk_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(BA2Text(kBA2TextPage2)).Size(470, 420);
  tpl.Static(0, BA2Text(kBA2TextOffered), CRect(12, 10, 190, 30));
  tpl.Static(0, BA2Text(kBA2TextChosen), CRect(258, 10, 420, 30));
  tpl.Button(IDC_BA2_ADD, BA2Text(kBA2TextAdd), CRect(196, 130, 252, 154));
  tpl.Button(IDC_BA2_REMOVE, BA2Text(kBA2TextRemove), CRect(196, 160, 252, 184));
  tpl.Static(IDC_BA2_SEPARATOR, std::string(), CRect(12, 300, 458, 304));
  tpl.Static(0, BA2Text(kBA2TextFont), CRect(12, 338, 78, 358));
  tpl.ComboBox(IDC_BA2_TEXT_FACE, CRect(156, 334, 300, 358));
  tpl.ComboBox(IDC_BA2_DIGIT_FACE, CRect(306, 334, 458, 358));
  tpl.CheckBox(IDC_BA2_SHOW_TITLE, BA2Text(kBA2TextTitle), CRect(12, 370, 300, 392));
}

BOOL CModePP_BidAsk_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  // The lists and the size box need their windows before LoadData fills them.
  m_charts.Create(this, {kBA2OfferedRect, kBA2ChosenRect, kBA2UpRect, kBA2DownRect});
  m_fontSize.Create(kBA2FontSizeRect, this, IDC_BA2_FONT_SIZE);
  LoadData();
  // The static only holds the place of the line: it stays hidden, and OnPaint passes its id to
  // DrawDlgSeparator.
  if (CWnd* separator = GetDlgItem(IDC_BA2_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  return TRUE;
}

void CModePP_BidAsk_2::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_BA2_SEPARATOR, 7);
}

void CModePP_BidAsk_2::LoadData() {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BA2_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BA2_DIGIT_FACE), data->GetDigitFontFace(), IDS_TICK_DEFAULT_DIGIT_FACE);
  // A stored chart id outside the ten kinds is dropped.
  m_charts.Load(data->GetChartIDs(), data->GetSelectChartIDs());
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  SetCheck(IDC_BA2_SHOW_TITLE, data->GetShowTitle() != 0);
}

BOOL CModePP_BidAsk_2::SaveData() {
  CBidAskModeData* data = Data();
  // Without a window for the chosen list there are no choices to read, so the setters below must
  // not run.
  if (data == nullptr || m_charts.Chosen().GetSafeHwnd() == nullptr) return FALSE;
  data->SetChartIDs(m_charts.ChartIDs());
  data->SetSelectChartIDs(m_charts.SelectChartIDs());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BA2_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BA2_DIGIT_FACE)));
  return TRUE;
}

BOOL CModePP_BidAsk_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CBidAskModeData* data = Data();
  // The chart lists see the command first; what they handle ends here and does not reach the cases
  // below.
  if (m_charts.OnCommand(wParam)) return TRUE;
  if (id == IDC_BA2_FONT_SIZE && code == CBN_SELCHANGE) {
    if (data != nullptr) data->SetFontSize(m_fontSize.GetSelSize());
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_BA2_SHOW_TITLE:
      if (data != nullptr) data->SetShowTitle(IsChecked(IDC_BA2_SHOW_TITLE) ? 1 : 0);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}
