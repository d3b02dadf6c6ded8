/*
 * A one-page sheet edits a copy of the market-breadth data that its constructor takes over. The
 * page fetches that copy through its sheet on every call and keeps no values of its own. LoadData
 * shows the copy, OnCommand writes single changes back and OnOK collects the controls that
 * OnCommand does not follow. The market decides what else may be set, and both LoadData and
 * OnMarketChosen apply that rule, so a change to it belongs in both.
 */
#include "modes/ModePS_Adv.h"

#include <string>

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeConstants.h"
#include "modes/ModeFaceCombo.h"
#include "modes/ModeSheetCopy.h"
#include "pages/model/AdvModeData.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "util/DlgSeparator.h"

namespace {

// The page's texts, in the order of their strings from IDS_MODE_ADV_TEXT_FIRST.
enum AdvTextId : UINT {
  kTextAdvPage = 0,
  kTextAdvMarket,
  kTextAdvKindLines,
  kTextAdvKindBars,
  kTextAdvOverlap,
  kTextAdvTitle,
  kTextAdvSize,
  kTextAdvLineWidth,
  kTextAdvTextFace,
  kTextAdvDigitFace,
};

std::string AdvText(AdvTextId text) { return LoadString(IDS_MODE_ADV_TEXT_FIRST + text); }

// Places of the two combos that OnInitDialog creates in code; they line up with the template's
// labels at 182 and 212.
const CRect kAdvSizeRect(96, 180, 260, 204);
const CRect kAdvLineWidthRect(96, 210, 180, 234);

}  // namespace

// The item data counts from 1 while the strings count from 0: market 3 shows string
// IDS_ADV_MARKET_FIRST + 2. An id that matches no entry leaves row 0 selected. Without a combo the
// result is -1, which is no valid row.
int FillAdvMarketCombo(CComboBox* markets, int advId) {
  if (markets == nullptr) return -1;
  markets->ResetContent();
  int selected = 0;
  for (int market = 1; market <= kAdvOfferedMarkets; ++market) {
    const int index = markets->AddString(LoadString(IDS_ADV_MARKET_FIRST + static_cast<UINT>(market - 1)));
    markets->SetItemData(index, static_cast<UINT_PTR>(market));
    if (market == advId) selected = index;
  }
  markets->SetCurSel(selected);
  return selected;
}

CModePP_Adv_1::CModePP_Adv_1() : CModePropertyPage(IDD_MODE_ADV_1) {}

// Null when the page sits in no CModePS_Adv or the sheet holds no such data; the callers then
// leave the data alone.
CAdvModeData* CModePP_Adv_1::Data() const {
  auto* sheet = dynamic_cast<CModePS_Adv*>(GetSheet());
  return sheet != nullptr ? sheet->GetAdvData() : nullptr;
}

void CModePP_Adv_1::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(AdvText(kTextAdvPage)).Size(424, 310);
  tpl.Static(0, AdvText(kTextAdvMarket), CRect(12, 14, 92, 34));
  tpl.ComboBox(IDC_ADV_MARKET, CRect(96, 12, 360, 36));
  tpl.Button(IDC_ADV_KIND_1, AdvText(kTextAdvKindLines), CRect(12, 48, 200, 68), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_ADV_KIND_2, AdvText(kTextAdvKindBars), CRect(210, 48, 400, 68), BS_AUTORADIOBUTTON);
  tpl.CheckBox(IDC_ADV_OVERLAP, AdvText(kTextAdvOverlap), CRect(12, 80, 300, 100));
  tpl.CheckBox(IDC_ADV_SHOW_TITLE, AdvText(kTextAdvTitle), CRect(12, 110, 300, 130));
  tpl.Static(IDC_ADV_SEPARATOR, std::string(), CRect(12, 150, 412, 154));
  tpl.Static(0, AdvText(kTextAdvSize), CRect(12, 182, 92, 202));
  tpl.Static(0, AdvText(kTextAdvLineWidth), CRect(12, 212, 92, 232));
  tpl.Static(0, AdvText(kTextAdvTextFace), CRect(12, 244, 92, 264));
  tpl.ComboBox(IDC_ADV_TEXT_FACE, CRect(96, 242, 300, 266));
  tpl.Static(0, AdvText(kTextAdvDigitFace), CRect(12, 274, 92, 294));
  tpl.ComboBox(IDC_ADV_DIGIT_FACE, CRect(96, 272, 300, 296));
}

BOOL CModePP_Adv_1::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_sizeCombo.Create(kAdvSizeRect, this, IDC_ADV_FONT_SIZE);
  m_lineWidth.Create(kAdvLineWidthRect, this, IDC_ADV_LINE_WIDTH);
  // The static only marks where the separator goes. It is hidden, and OnPaint passes its id to
  // DrawDlgSeparator, which draws the line.
  if (CWnd* placeholder = GetDlgItem(IDC_ADV_SEPARATOR)) placeholder->ShowWindow(SW_HIDE);
  LoadData();
  return TRUE;
}

void CModePP_Adv_1::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_ADV_SEPARATOR, kNewsSeparatorMargin);
}

void CModePP_Adv_1::LoadData() {
  CAdvModeData* data = Data();
  // LoadData is public and can be called before OnInitDialog has made the controls; the line width
  // combo's window tells whether they exist.
  if (data == nullptr || m_lineWidth.GetSafeHwnd() == nullptr) return;
  auto* markets = GetDlgItemAs<CComboBox>(IDC_ADV_MARKET);
  const int selected = FillAdvMarketCombo(markets, data->GetAdvID());
  // The entry shown decides, not the stored id: for a market that is not offered, this is the
  // first entry.
  Enable(IDC_ADV_OVERLAP, static_cast<int>(markets->GetItemData(selected)) == kAdvOverlapMarket);
  // A market the combo does not offer draws bars only and never overlaps; its stored kind stays as it was.
  int kind = data->GetType();
  const BOOL hidden = IsAdvHiddenMarket(data->GetAdvID()) ? TRUE : FALSE;
  if (hidden) {
    // Loading changes the copy here. It has to happen before the overlap box is set from
    // GetOverlap below, so that the box shows the cleared state.
    data->SetOverlap(FALSE);
    kind = kAdvKindBars;
  }
  Enable(IDC_ADV_KIND_1, !hidden);
  Enable(IDC_ADV_KIND_2, !hidden);
  SetCheck(IDC_ADV_KIND_1, kind == kAdvKindLines);
  SetCheck(IDC_ADV_KIND_2, kind == kAdvKindBars);
  SetCheck(IDC_ADV_SHOW_TITLE, data->GetShowTitle());
  SetCheck(IDC_ADV_OVERLAP, data->GetOverlap());
  m_sizeCombo.InitSizes();
  m_sizeCombo.SelectSize(data->GetFontSize());
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_ADV_TEXT_FACE), data->GetTextFontFace(), IDS_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_ADV_DIGIT_FACE), data->GetDigitFontFace(), IDS_DEFAULT_DIGIT_FACE);
  m_lineWidth.InitWidths();
  m_lineWidth.SelectWidth(data->GetLineWidth());
}

// Reads the radio buttons, so a caller must set them first. Unless the second one is checked, the
// kind is stored as lines.
void CModePP_Adv_1::WriteKind() {
  if (CAdvModeData* data = Data()) data->SetType(IsChecked(IDC_ADV_KIND_2) ? kAdvKindBars : kAdvKindLines);
}

// Stores the chosen market and brings the dependent controls in line with it. Unlike LoadData, it
// also writes the forced bar kind into the copy when the kind was not bars before.
void CModePP_Adv_1::OnMarketChosen() {
  CAdvModeData* data = Data();
  auto* markets = GetDlgItemAs<CComboBox>(IDC_ADV_MARKET);
  if (data == nullptr || markets == nullptr || markets->GetCurSel() < 0) return;
  const int market = static_cast<int>(markets->GetItemData(markets->GetCurSel()));
  data->SetAdvID(market);
  const BOOL hidden = IsAdvHiddenMarket(market) ? TRUE : FALSE;
  for (int id : {IDC_ADV_KIND_1, IDC_ADV_KIND_2, IDC_ADV_OVERLAP}) Enable(id, !hidden);
  if (hidden) {
    // Both the buttons and the copy are changed here, as no click passes through OnCommand; the
    // buttons go first because WriteKind reads them.
    if (!IsChecked(IDC_ADV_KIND_2)) {
      SetCheck(IDC_ADV_KIND_2, TRUE);
      SetCheck(IDC_ADV_KIND_1, FALSE);
      WriteKind();
    }
    if (IsChecked(IDC_ADV_OVERLAP)) {
      SetCheck(IDC_ADV_OVERLAP, FALSE);
      data->SetOverlap(FALSE);
    }
  }
  // This has the last word on the overlap box: the loop above enables it for every market that is
  // not hidden, and here it stays enabled for kAdvOverlapMarket alone.
  Enable(IDC_ADV_OVERLAP, market == kAdvOverlapMarket);
}

BOOL CModePP_Adv_1::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CAdvModeData* data = Data();
  // The branches below use the data without a further test.
  if (data == nullptr) return CModePropertyPage::OnCommand(wParam, lParam);
  if (id == IDC_ADV_MARKET && code == CBN_SELCHANGE) {
    OnMarketChosen();
    return TRUE;
  }
  // The size is stored at once. The line width and face combos have no branch here, so their
  // choices wait for OnOK.
  if (id == IDC_ADV_FONT_SIZE && code == CBN_SELCHANGE) {
    data->SetFontSize(m_sizeCombo.GetSelSize());
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_ADV_KIND_1:
    case IDC_ADV_KIND_2:
      // The buttons are settled before WriteKind reads them.
      CheckRadioIn({IDC_ADV_KIND_1, IDC_ADV_KIND_2}, id);
      WriteKind();
      return TRUE;
    case IDC_ADV_OVERLAP:
      data->SetOverlap(IsChecked(IDC_ADV_OVERLAP));
      return TRUE;
    case IDC_ADV_SHOW_TITLE:
      data->SetShowTitle(IsChecked(IDC_ADV_SHOW_TITLE));
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

// Also runs for OnApply. When the data or the controls are missing, the copy keeps its values.
void CModePP_Adv_1::OnOK() {
  CAdvModeData* data = Data();
  if (data == nullptr || m_lineWidth.GetSafeHwnd() == nullptr) return;
  data->SetLineWidth(m_lineWidth.GetSelWidth());
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_ADV_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_ADV_DIGIT_FACE)));
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CModePS_Adv::CModePS_Adv(CWnd* parent, std::unique_ptr<CModeData> copy)
    : CModePropertySheet(kAdvSheetIdentity, parent, kAdvSheetMode, TakeModeDataCopy<CAdvModeData>(std::move(copy))) {
  // The sheet gets a pointer to its own member, so the page lives exactly as long as the sheet.
  AddPage(&m_page1);
}

// The cast gives null for a missing copy or one of another type, and the page's Data passes that
// null on.
CAdvModeData* CModePS_Adv::GetAdvData() const { return dynamic_cast<CAdvModeData*>(GetModeDataCopy()); }
