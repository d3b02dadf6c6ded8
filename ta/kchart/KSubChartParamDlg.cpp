#include "ta/kchart/KSubChartParamDlg.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgConstants.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"

using namespace kchart;

CKSubChartParamDlg::CKSubChartParamDlg(CWnd* parent) : CKIndicatorRowsDlg(IDD_KSUBCHART_PARAM, parent) {}

int CKSubChartParamDlg::GetTextGroupLabelId() const { return IDC_KTEXT_LABEL_SUB; }

int CKSubChartParamDlg::GetShownIndicator() const {
  return m_position >= 0 ? static_cast<int>(m_list.GetItemData(m_position)) : -1;
}

void CKSubChartParamDlg::LoadSubParam(CKChartModeData* data, int index) {
  if (data == nullptr) return;
  m_index = index;
  m_freq = data->GetFreqType();
  m_data = data;
  const CKChartSubParam* sub = data->GetSubParam(m_freq, index);
  if (sub == nullptr) return;
  m_sub = *sub;
  m_labelShow = m_sub.GetLabelShowType();
  m_isNew = m_sub.IsShown() ? FALSE : TRUE;
}

void CKSubChartParamDlg::StoreSubParam(CKChartModeData& data) const {
  if (CKChartSubParam* sub = data.GetSubParam(data.GetFreqType(), m_index)) *sub = m_sub;
}

void CKSubChartParamDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kSubDlgWidth, kSubDlgHeight);
  BuildRowsTemplate(tpl, kSubDlgRowsLeft, kParamDlg2RowsTop);
  BuildButtonsTemplate(tpl, kSubDlgWidth, kSubDlgHeight);
}

BOOL CKSubChartParamDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!CreateRowControls(kSubDlgRowsLeft, kParamDlg2RowsTop)) return FALSE;
  if (!m_list.CreateListBox(this, IDC_KPARAM_LIST,
                            CRect(kDlgMargin, kDlgMargin, kSubDlgRowsLeft - kDlgMargin, kSubDlgHeight - kDlgMargin))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKSubChartParamDlg::OnInitDialog() the list cannot be created");
    return FALSE;
  }
  ShowKdjChoice(false);
  ShowPriceChoice(false);
  // Without handlers the list stays empty, and OK is refused.
  if (!m_mediator.RegisterHandlers(this)) return FALSE;
  SetWindowText(LoadString(m_isNew ? IDS_KSUB_ADD : IDS_KSUB_CHANGE));
  if (!SetUpRowControls()) return FALSE;
  FillIndicatorList();
  // The loaded indicator, or the first item when the list does not hold it.
  const int id = m_sub.GetID(1);
  int position = -1;
  for (int i = 0; i < m_list.GetCount(); ++i)
    if (static_cast<int>(m_list.GetItemData(i)) == id) position = i;
  if (position >= 0) {
    std::vector<int32_t> flags;
    for (int r = 0; r < kIndicatorRows; ++r) flags.push_back(m_sub.IsLineShown(r) ? 1 : 0);
    m_paramText = m_sub.GetParam();
    SetIndicatorParams(GetArgumentTable(), id, m_sub.GetNParam(0), m_sub.GetNParam(1), m_sub.GetNParam(2),
                       m_sub.GetNParam(3), m_paramText, m_labelShow, flags);
  } else {
    position = 0;
  }
  ShowPosition(position);
  m_list.SetCurSel(position);
  GotoDlgCtrl(&m_list);
  return TRUE;
}

void CKSubChartParamDlg::FillIndicatorList() {
  int total = 0;
  for (size_t f = 0; f < std::size(kFamilyOrder); ++f) {
    m_familySize[f] = GetIndicatorFamilySize(GetIndicatorFamilyIndex(kFamilyOrder[f]));
    m_familyStart[f] = total;
    total += m_familySize[f];
  }
  m_list.ResetContent();
  int number = 0;
  for (size_t f = 0; f < std::size(kFamilyOrder); ++f) {
    for (int entry = 0; entry < m_familySize[f]; ++entry) {
      const TACatalogEntry catalogued = GetIndicatorCatalogEntry(kFamilyOrder[f], entry);
      ++number;
      std::string text = catalogued.name;
      if (number >= 1 && number <= total) text = StrFormat("%-3d%s%s", number, "  ", catalogued.name.c_str());
      const int at = m_list.AddString(text);
      m_list.SetItemData(at, static_cast<UINT_PTR>(catalogued.indicatorId));
    }
  }
}

void CKSubChartParamDlg::ShowPosition(int position) {
  m_position = position;
  size_t family = 0;
  for (size_t f = 0; f < std::size(kFamilyOrder); ++f)
    if (m_familyStart[f] <= position && m_familySize[f] > 0) family = f;
  m_mediator.ShowIndicator(0, static_cast<int>(family) + 1, position - m_familyStart[family] + 1);
  m_family = kFamilyOrder[family];
}

void CKSubChartParamDlg::OnIndicatorSelChange() {
  if (m_position >= 0) {
    // The edits of the indicator on show are kept for a return to it (read as they stand, unchecked).
    const int id = static_cast<int>(m_list.GetItemData(m_position));
    std::array<int, 4> values{};
    for (int r = 0; r < kIndicatorRows; ++r) values[static_cast<size_t>(r)] = Spin(r)->GetPos();
    if (id == kIndicatorCompare) values = {GetPriceChoice(), kClearedRowValue, kClearedRowValue, kClearedRowValue};
    if (id == kIndicatorKDJ && GetKdjChoice() > 0) values[3] = GetKdjChoice();
    std::vector<int32_t> flags;
    for (BOOL flag : ReadLineChecks()) flags.push_back(flag ? 1 : 0);
    SetIndicatorParams(GetArgumentTable(), id, values[0], values[1], values[2], values[3], m_paramText, m_labelShow,
                       flags);
  }
  for (int r = 0; r < kIndicatorRows; ++r) SetCheck(r, false);
  m_paramText.clear();
  const int position = m_list.GetCurSel();
  m_position = position;
  if (position >= 0) {
    ShowPosition(position);
    return;
  }
  ResetRows();
  ShowTextGroup(false);
  ShowKdjChoice(false);
  ShowPriceChoice(false);
}

BOOL CKSubChartParamDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_KPARAM_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
    OnIndicatorSelChange();
    return TRUE;
  }
  return CKIndicatorRowsDlg::OnCommand(wParam, lParam);
}

LRESULT CKSubChartParamDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INDEX_LIST_SELECT) {
    OnIndicatorSelChange();
    return 0;
  }
  return CKIndicatorRowsDlg::WindowProc(message, wParam, lParam);
}

void CKSubChartParamDlg::OnOK() {
  // Without a chosen indicator the sub chart would show an empty area: OK waits for a choice.
  if (m_position < 0 || m_list.GetCount() == 0) {
    kvShowMessage(IDS_KSUB_NO_INDICATOR, MB_OK);
    GotoDlgCtrl(&m_list);
    return;
  }
  const int id = static_cast<int>(m_list.GetItemData(m_position));
  std::array<int, 4> values{};
  if (!ExchangeRows(id, values)) return;
  m_sub.SetID(0, m_family);
  m_sub.SetID(1, id);
  for (int r = 0; r < kIndicatorRows; ++r) m_sub.SetNParam(r, values[static_cast<size_t>(r)]);
  if (id == kIndicatorKDJ && GetKdjChoice() > 0) m_sub.SetNParam(3, GetKdjChoice());
  if (id == kIndicatorCompare) m_sub.SetNParam(0, GetPriceChoice());
  m_sub.SetParam(m_paramText);
  const std::vector<BOOL> flags = ReadLineChecks();
  for (int r = 0; r < kIndicatorRows; ++r) m_sub.SetLineShown(r, flags[static_cast<size_t>(r)]);
  // The option search's number would be lost otherwise.
  m_sub.SetLabelShowType(m_labelShow);
  CDialog::OnOK();
}
