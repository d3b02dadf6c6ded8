#include "ta/kchart/KChartParamDlg2.h"

#include <array>
#include <iterator>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/DlgConstants.h"
#include "ta/IndicatorCatalog.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"

using namespace kchart;

CKChartParamDlg2::CKChartParamDlg2(CWnd* parent) : CKIndicatorRowsDlg(IDD_KCHART_PARAM2, parent) {}

int CKChartParamDlg2::GetTextGroupLabelId() const { return IDC_KTEXT_LABEL_DLG2; }

void CKChartParamDlg2::LoadSubParam(CKChartModeData& data, int index) {
  const CKChartSubParam* sub = data.GetSubParam(data.GetFreqType(), index);
  if (sub == nullptr) return;
  m_sub = *sub;
  m_index = index;
  m_labelShow = m_sub.GetLabelShowType();
}

void CKChartParamDlg2::StoreSubParam(CKChartModeData& data) const {
  if (CKChartSubParam* sub = data.GetSubParam(data.GetFreqType(), m_index)) *sub = m_sub;
}

void CKChartParamDlg2::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(kParamDlg2Width, kParamDlg2Height);
  tpl.Static(IDC_KINDICATOR_CAPTION, std::string(),
             CRect(kDlgMargin, kDlgMargin, kParamDlg2Width - kDlgMargin, kDlgMargin + kRowHeight));
  BuildRowsTemplate(tpl, kDlgMargin, kParamDlg2RowsTop);
  BuildButtonsTemplate(tpl, kParamDlg2Width, kParamDlg2Height);
}

BOOL CKChartParamDlg2::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!CreateRowControls(kDlgMargin, kParamDlg2RowsTop)) return FALSE;
  ShowKdjChoice(false);
  ShowPriceChoice(false);
  GotoDlgCtrl(Spin(0));
  // A failed start leaves the dialog open without handlers; OK still stores the rows as they stand.
  if (!m_mediator.RegisterHandlers(this)) return FALSE;
  if (!SetUpRowControls()) return FALSE;
  ShowLoadedIndicator();
  return FALSE;
}

void CKChartParamDlg2::ShowLoadedIndicator() {
  std::vector<int32_t> flags;
  for (int r = 0; r < kIndicatorRows; ++r) {
    SetValue(r, m_sub.GetNParam(r));
    flags.push_back(m_sub.IsLineShown(r) ? 1 : 0);
    // A box reads as its handler leaves it: unchecked unless the indicator's handler sets it.
    SetCheck(r, false);
  }
  m_paramText = m_sub.GetParam();
  const int id = m_sub.GetID(1);
  // The handler finds the sub chart's own values.
  SetIndicatorParams(GetArgumentTable(), id, m_sub.GetNParam(0), m_sub.GetNParam(1), m_sub.GetNParam(2),
                     m_sub.GetNParam(3), m_paramText, m_labelShow, flags);
  const int family = m_sub.GetID(0);
  if (family < 0) return;
  const int position = GetIndicatorFamilyIndex(family);
  m_familyCaption = GetIndicatorFamilyInfo(family).second;
  int index = 0;
  m_indicatorCaption.clear();
  const int size = GetIndicatorFamilySize(position);
  for (int entry = 0; entry < size; ++entry) {
    const TACatalogEntry catalogued = GetIndicatorCatalogEntry(family, entry);
    if (catalogued.indicatorId != id) continue;
    index = entry;
    m_indicatorCaption = catalogued.name;
    break;
  }
  m_mediator.ShowIndicator(0, position + 1, index + 1);
  SetWindowText(m_familyCaption);
  m_indicatorCaption += LoadString(IDS_KPARAM_TITLE_SUFFIX);
  SetDlgItemText(IDC_KINDICATOR_CAPTION, m_indicatorCaption);
}

void CKChartParamDlg2::OnOK() {
  const int id = m_sub.GetID(1);
  std::array<int, 4> values{};
  if (!ExchangeRows(id, values)) return;
  const std::vector<BOOL> flags = ReadLineChecks();
  for (int r = 0; r < kIndicatorRows; ++r) {
    m_sub.SetNParam(r, values[static_cast<size_t>(r)]);
    m_sub.SetLineShown(r, flags[static_cast<size_t>(r)]);
  }
  if (const int choice = GetKdjChoice(); choice > 0) m_sub.SetNParam(3, choice);
  if (id == kIndicatorCompare) m_sub.SetNParam(0, GetPriceChoice());
  m_sub.SetParam(m_paramText);
  // The option search's number would be lost otherwise.
  m_sub.SetLabelShowType(m_labelShow);
  CDialog::OnOK();
}
