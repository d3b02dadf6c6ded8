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

std::string BA2Text(UINT text) { return LoadString(IDS_MODE_BIDASK_TEXT_FIRST + text); }

// A chart's name: the pane's tab caption of its type.
std::string BA2ChartName(UINT chart) { return LoadString(static_cast<UINT>(bidask::kStrChartTypeFirst) + chart); }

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
  m_offered.CreateListBox(this, IDC_BA2_OFFERED, kBA2OfferedRect);
  m_chosen.Create(WS_CHILD | WS_VISIBLE, kBA2ChosenRect, this, IDC_BA2_CHOSEN);
  m_fontSize.Create(kBA2FontSizeRect, this, IDC_BA2_FONT_SIZE);
  m_move.Create(this, IDC_BA2_UP, kBA2UpRect, IDC_BA2_DOWN, kBA2DownRect);
  LoadData();
  if (CWnd* separator = GetDlgItem(IDC_BA2_SEPARATOR)) separator->ShowWindow(SW_HIDE);
  return TRUE;
}

void CModePP_BidAsk_2::OnPaint(CDC& dc) {
  CModePropertyPage::OnPaint(dc);
  DrawDlgSeparator(&dc, this, IDC_BA2_SEPARATOR, 7);
}

bool CModePP_BidAsk_2::IsChosen(const std::string& text) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (m_chosen.GetText(i) == text) return true;
  return false;
}

void CModePP_BidAsk_2::FillOffered() {
  m_offered.ResetContent();
  for (UINT chart = 0; chart < static_cast<UINT>(bidask::kChartIdCount); ++chart) {
    const std::string name = BA2ChartName(chart);
    if (IsChosen(name)) continue;
    m_offered.SetItemData(m_offered.AddString(name), chart);
  }
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

void CModePP_BidAsk_2::LoadData() {
  CBidAskModeData* data = Data();
  if (data == nullptr) return;
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BA2_TEXT_FACE), data->GetTextFontFace(), IDS_TICK_DEFAULT_TEXT_FACE);
  FillModeFaceCombo(GetDlgItemAs<CComboBox>(IDC_BA2_DIGIT_FACE), data->GetDigitFontFace(), IDS_TICK_DEFAULT_DIGIT_FACE);
  m_chosen.ResetContent();
  const std::vector<UINT>& selected = data->GetSelectChartIDs();
  // A stored chart id outside the ten kinds is dropped.
  for (UINT chart : data->GetChartIDs()) {
    if (chart >= static_cast<UINT>(bidask::kChartIdCount) || IsChosen(BA2ChartName(chart))) continue;
    const int index = m_chosen.AddString(BA2ChartName(chart));
    m_chosen.SetItemData(index, chart);
    m_chosen.SetCheck(index, std::find(selected.begin(), selected.end(), chart) != selected.end() ? 1 : 0);
  }
  FillOffered();
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons();
  UpdateAddRemove();
  m_fontSize.InitSizes();
  m_fontSize.SelectSize(data->GetFontSize());
  SetCheck(IDC_BA2_SHOW_TITLE, data->GetShowTitle() != 0);
}

void CModePP_BidAsk_2::UpdateAddRemove() {
  if (m_offered.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_BA2_REMOVE));
  Enable(IDC_BA2_ADD, m_offered.GetCount() > 0);
  if (m_chosen.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_BA2_ADD));
  Enable(IDC_BA2_REMOVE, m_chosen.GetCount() > 0);
}

void CModePP_BidAsk_2::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const int count = m_chosen.GetCount();
  const bool valid = selected >= 0 && selected < count;
  m_move.Up().EnableWindow(valid && selected > 0);
  m_move.Down().EnableWindow(valid && selected < count - 1);
}

void CModePP_BidAsk_2::OnAdd() {
  if (!ListHasSelection(this, m_offered)) return;
  const int from = m_offered.GetCurSel();
  const std::string name = m_offered.GetText(from);
  if (IsChosen(name)) {
    GotoDlgCtrl(GetDlgItem(IDC_BA2_REMOVE));
    Enable(IDC_BA2_ADD, FALSE);
    return;
  }
  const int at = m_chosen.GetCurSel() >= 0 ? m_chosen.GetCurSel() + 1 : m_chosen.GetCount();
  const int index = m_chosen.InsertString(at, name);
  m_chosen.SetItemData(index, m_offered.GetItemData(from));
  m_chosen.SetCheck(index, 1);
  m_chosen.SetCurSel(index);
  UpdateMoveButtons();
  m_offered.DeleteString(from);
  m_offered.SetCurSel(m_offered.GetCount() == 0 ? -1 : std::min(from, m_offered.GetCount() - 1));
  UpdateAddRemove();
}

void CModePP_BidAsk_2::OnRemove() {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  m_chosen.DeleteString(from);
  m_chosen.SetCurSel(m_chosen.GetCount() == 0 ? -1 : std::min(from, m_chosen.GetCount() - 1));
  UpdateMoveButtons();
  FillOffered();
  UpdateAddRemove();
}

void CModePP_BidAsk_2::OnMove(int step) {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  // Text, chart and tick move together.
  if (MoveListEntry(m_chosen, from, from + step) < 0) return;
  UpdateMoveButtons();
}

BOOL CModePP_BidAsk_2::SaveData() {
  CBidAskModeData* data = Data();
  if (data == nullptr || m_chosen.GetSafeHwnd() == nullptr) return FALSE;
  std::vector<UINT> charts;
  std::vector<UINT> selected;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const auto chart = static_cast<UINT>(m_chosen.GetItemData(i));
    charts.push_back(chart);
    if (m_chosen.GetCheck(i) == 1) selected.push_back(chart);
  }
  data->SetChartIDs(charts);
  data->SetSelectChartIDs(selected);
  data->SetTextFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BA2_TEXT_FACE)));
  data->SetDigitFontFace(GetModeFaceComboText(GetDlgItemAs<CComboBox>(IDC_BA2_DIGIT_FACE)));
  return TRUE;
}

BOOL CModePP_BidAsk_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  CBidAskModeData* data = Data();
  if (id == IDC_BA2_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_BA2_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    UpdateAddRemove();
    return TRUE;
  }
  if (id == IDC_BA2_FONT_SIZE && code == CBN_SELCHANGE) {
    if (data != nullptr) data->SetFontSize(m_fontSize.GetSelSize());
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_BA2_ADD:
      OnAdd();
      return TRUE;
    case IDC_BA2_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_BA2_UP:
      OnMove(-1);
      return TRUE;
    case IDC_BA2_DOWN:
      OnMove(1);
      return TRUE;
    case IDC_BA2_SHOW_TITLE:
      if (data != nullptr) data->SetShowTitle(IsChecked(IDC_BA2_SHOW_TITLE) ? 1 : 0);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}
