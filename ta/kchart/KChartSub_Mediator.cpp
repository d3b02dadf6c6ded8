#include "ta/kchart/KChartSub_Mediator.h"

#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KIndicatorParamRows.h"
#include "ta/kchart/KIndicatorRowsDlg.h"

using namespace kchart;

void CKChartSub_Mediator::OnNoParam() {
  m_dialog->ResetRows();
  m_dialog->ShowTextGroup(false);
}

bool CKChartSub_Mediator::LookupArgument(int id, CTAIndexArgument& out) {
  if (CKChartDlg2_Mediator::LookupArgument(id, out)) return true;
  CKChartModeData* data = m_dialog->GetLoadedModeData();
  if (data == nullptr || CKIndicatorParamRows::Find(id, nullptr) == nullptr) return false;
  // What a fresh sub chart of the indicator would show at the loaded frequency.
  CKChartSubParam fresh;
  fresh.SetID(1, id);
  data->FillSubParamArguments(m_dialog->GetLoadedFreq(), fresh);
  out = CTAIndexArgument();
  out.m_id = id;
  for (int i = 0; i < kIndicatorRows; ++i) out.m_params.push_back(fresh.GetNParam(i));
  out.m_text = fresh.GetParam();
  out.m_labelShow = fresh.GetLabelShowType();
  for (int i = 0; i < kIndicatorRows; ++i) out.m_lineFlags.push_back(fresh.IsLineShown(i) ? 1 : 0);
  return true;
}
