/*
 * Runs the K chart's keyboard commands against the window they are given; a target that is not a
 * K-chart pane is ignored by the commands that need one. Some commands post a command number, some
 * call the pane, and the switches change the live settings in place and refresh the chart. Larger
 * edits work on a copy of the settings, which reaches the pane through ApplyKCopy, so a cancelled
 * dialog leaves the live settings alone. Commands that open a dialog take the single-dialog guard
 * first and hold it until they return.
 */
#include "ta/chartwnd/KChartKBCmds.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartFreqParamData.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg.h"
#include "ta/kchart/KChartParamDlg2.h"
#include "ta/kchart/KSubChartParamDlg.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KChartTypeParamData.h"

namespace {

// Gives null for a null target as well as for another kind of window, so callers need just one
// test.
CKChartPaneWnd* KPaneOf(CWnd* target) { return dynamic_cast<CKChartPaneWnd*>(target); }

bool IsOtherWindowType(int type) {
  return std::find(std::begin(kcmd::kOtherWindowTypes), std::end(kcmd::kOtherWindowTypes), type) !=
         std::end(kcmd::kOtherWindowTypes);
}

void RepaintChart(CKChartPaneWnd* pane) {
  if (CTABaseWnd* chart = pane->GetChartWnd(); chart != nullptr && chart->GetSafeHwnd() != nullptr)
    chart->Invalidate(TRUE);
}

// Inverts one switch of the pane's settings and repaints the chart.
template <class Get, class Set>
void ToggleSwitch(CWnd* target, Get get, Set set) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  (data->*set)(!(data->*get)());
  RepaintChart(pane);
}

// A guarded command: the pane and its settings, and the single-dialog guard held.
struct GuardedPane {
  CKChartPaneWnd* pane = nullptr;
  CKChartModeData* data = nullptr;
};
// The guard is asked only once the settings are found. It belongs to the caller, whose local
// variable must outlive the dialog, so it is passed in and not created here.
bool TakeGuarded(CWnd* target, CSingleDBChecker& guard, GuardedPane& out) {
  out.pane = KPaneOf(target);
  out.data = out.pane != nullptr ? out.pane->GetKModeData() : nullptr;
  return out.data != nullptr && guard.Check(out.pane);
}

// The settings sheet over a copy, applied on OK.
void EditCopyInSheet(CKChartPaneWnd* pane, CKChartModeData* data, int pageSet) {
  CKChartModeData copy = *data;
  if (pane->RunKSettingsSheet(copy, pageSet)) pane->ApplyKCopy(copy);
}

// The numbered list dialog over a copy (its parent the chart window): the parameter object takes the copy's
// value, the dialog edits it and OK writes it into the copy. Cancel leaves the copy as it was.
bool RunListDialog(CKChartPaneWnd* pane, CKChartModeData& copy, CKChartParamData& param) {
  // Prepare has to run before the dialog gets the object. The dialog keeps working on param
  // itself, so ApplyTo afterwards reads what the user chose.
  param.Prepare(copy);
  CWnd* chart = pane->GetChartWnd();
  CKChartParamDlg dialog(chart != nullptr ? chart : static_cast<CWnd*>(pane));
  dialog.SetParamData(&param);
  if (kvDoModal(&dialog) != IDOK) return false;
  param.ApplyTo(copy);
  return true;
}

// The dialog of a sub chart over a copy: loaded with the copy and the index, stored into the copy on OK.
template <class Dialog>
bool RunSubChartDialog(CKChartPaneWnd* pane, CKChartModeData& copy, int index) {
  CWnd* chart = pane->GetChartWnd();
  Dialog dialog(chart != nullptr ? chart : static_cast<CWnd*>(pane));
  // The two dialog classes take the copy differently, one by pointer and one by reference; if
  // constexpr compiles just the call that fits.
  if constexpr (std::is_same_v<Dialog, CKSubChartParamDlg>) {
    dialog.LoadSubParam(&copy, index);
  } else {
    dialog.LoadSubParam(copy, index);
  }
  if (kvDoModal(&dialog) != IDOK) return false;
  dialog.StoreSubParam(copy);
  return true;
}

// The indicator settings of the focused area: the settings sheet for area 0, the dialog for a shown sub chart
// (not for the sixth, nor beyond the shown ones).
template <class Dialog>
void EditFocusedIndicator(CWnd* target, int mainPageSet) {
  CSingleDBChecker guard;
  GuardedPane g;
  if (!TakeGuarded(target, guard, g)) return;
  const int freq = g.data->GetFreqType();
  if (IsOtherWindowType(g.data->GetMainChartType(freq))) return;
  const int k = g.data->GetFocusIndex();
  if (k == 0) {
    EditCopyInSheet(g.pane, g.data, mainPageSet);
    return;
  }
  // Focus counts the shown areas, while settings are stored by sub-chart index, so the focus has
  // to be translated before a record is opened.
  const int sub = kbcmd::ShownSubChart(*g.data, freq, k);
  if (sub < 0 || sub == kcmd::kLastSubChart) return;
  CKChartModeData copy = *g.data;
  if (RunSubChartDialog<Dialog>(g.pane, copy, sub)) g.pane->ApplyKCopy(copy);
}

}  // namespace

// ---- Edits of a working copy ----------------------------------------------------------------------------------

int kbcmd::ShownSubChart(CKChartModeData& data, int freq, int k) {
  // k is the 1-based rank among the shown sub charts. With 0, 2 and 5 shown, k = 2 gives 2 and k =
  // 3 gives 5; k = 0 or k = 4 gives -1.
  int rank = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data.IsSubChartShown(freq, i)) continue;
    if (++rank == k) return i;
  }
  return -1;
}

void kbcmd::SliceCharts(CKChartModeData& copy, int n) {
  copy.SetMainChartTypeAll(kcmd::kMainTypeDefault);
  const int freq = copy.GetFreqType();
  // One of the n areas is the main chart. n = 4 shows sub charts 0 to 2, n = 1 shows none, and a
  // larger n stops at kSubChartCount. Only the shown flags change; the indicators keep their
  // parameters.
  const int shown = std::clamp(n - 1, 0, kchart::kSubChartCount);
  for (int i = 0; i < kchart::kSubChartCount; ++i) copy.GetSubParam(freq, i)->SetShown(i < shown);
  copy.SetFocusIndex(0);
}

int kbcmd::PrepareAddSubChart(CKChartModeData& m, CKChartModeData& w, int shownCount, int& focus) {
  // Makes room in w for a new sub chart next to the focused area and returns its record index,
  // with its area number in focus. m is only read. Returns -1, with w and focus untouched, when
  // the first five sub charts are all shown; the sixth is never moved or used.
  const int freq = m.GetFreqType();
  const int compactable = kcmd::kSubChartsForNoMain;
  bool allShown = true;
  for (int i = 0; i < compactable; ++i) allShown = allShown && m.IsSubChartShown(freq, i);
  if (allShown) return -1;
  int next = 0;
  // Closes the gaps between shown records: with 0, 2 and 4 shown they become 0, 1 and 2. Reading
  // from m and writing to w keeps a source from being overwritten before it is copied.
  for (int i = 0; i < compactable; ++i)
    if (m.IsSubChartShown(freq, i)) *w.GetSubParam(freq, next++) = *m.GetSubParam(freq, i);
  for (int i = next; i < compactable; ++i) *w.GetSubParam(freq, i) = CKChartSubParam();
  int b = m.GetFocusIndex();
  if (m.IsSubChartShown(freq, kcmd::kLastSubChart)) {
    // The number of shown sub charts, which is also the rank of the sixth, as it comes last. The
    // new chart goes after the focused area, except when the sixth has the focus: then it takes
    // that position and the sixth moves down one.
    const int last = shownCount - (m.HasMainChart(freq) ? 1 : 0);
    if (b != last) ++b;
  } else {
    ++b;
  }
  const int p = std::max(b - 1, 0);
  // Runs from the end so that each record is copied before it is overwritten; the last slot is
  // free because fewer than five were shown. With 0 to 2 shown and focus 1, b is 2 and p is 1:
  // records 1 and 2 move to 2 and 3, and slot 1 becomes the new one.
  if (p < compactable && w.GetSubParam(freq, p)->IsShown()) {
    for (int i = compactable - 1; i > p; --i) *w.GetSubParam(freq, i) = *w.GetSubParam(freq, i - 1);
  }
  *w.GetSubParam(freq, p) = CKChartSubParam();
  focus = b;
  return p;
}

bool kbcmd::IsRemoveRefused(CKChartModeData& m, int shownCount) {
  const int freq = m.GetFreqType();
  // The last area left can't be removed, nor can anything while the main type is drawn by a window
  // of its own.
  if (shownCount == 1 || IsOtherWindowType(m.GetMainChartType(freq))) return true;
  if (!m.IsSubChartShown(freq, kcmd::kLastSubChart) || shownCount != 2) return false;
  // Two areas, one the sixth sub chart: the other one (area 1 or 0) may not go.
  const int focus = m.GetFocusIndex();
  const int otherArea = m.HasMainChart(freq) ? 0 : 1;
  return focus == otherArea;
}

UINT kbcmd::AdjustKCommand(int freq) {
  constexpr int kDaily = 8;
  constexpr int kAdjustedLast = 13;
  constexpr int kAdjustOffset = 3;
  if (freq < kDaily || freq > kAdjustedLast) return 0;
  // Frequencies 8 to 10 pair with 11 to 13. From 8 the twin is 11 and the command 8595 + 3 = 8598;
  // from 11 the twin is 8 and the command 8595. Any other frequency has no twin and gives 0, on
  // which the caller posts nothing.
  const int twin = freq < kDaily + kAdjustOffset ? freq + kAdjustOffset : freq - kAdjustOffset;
  return kcmd::kCmdFreqAdjustedTwinBase + static_cast<UINT>(twin - kDaily);
}

// ---- Commands that post ----------------------------------------------------------------------------------------

void CKBCmdChangeTimeRange::Execute(CWnd* target) {
  if (target != nullptr) target->PostMessage(WM_COMMAND, m_id, 0);
}

void CKBCmdQueryStockDB::Execute(CWnd* target) {
  if (target != nullptr) target->PostMessage(WM_COMMAND, kcmd::kCmdSymbolSearch, 0);
}

void CKBCmdAdjustK::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  if (const UINT id = kbcmd::AdjustKCommand(data->GetFreqType())) pane->PostMessage(WM_COMMAND, id, 0);
}

void CKBCmdSwitchTool::Execute(CWnd* target) {
  // Accepts 7150 to 7172, as the lower bound is exclusive. The command goes to the main frame, not
  // to the pane.
  if (target == nullptr || m_id <= kcmd::kCmdToolFirstExclusive || m_id > kcmd::kCmdToolLast) return;
  if (auto* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(target))) frame->PostMessage(WM_COMMAND, m_id, 0);
}

// ---- Commands on the pane ----------------------------------------------------------------------------------

void CKBCmdNextStock::Execute(CWnd* target) {
  if (CKChartPaneWnd* pane = KPaneOf(target)) pane->StepSymbol(m_id, TRUE);
}

void CKBCmdScrollingWindow::Execute(CWnd* target) {
  if (CKChartPaneWnd* pane = KPaneOf(target)) pane->ScrollChart(m_bars);
}

void CKBCmdMagnifyFocusWindow::Execute(CWnd* target) {
  if (CKChartPaneWnd* pane = KPaneOf(target)) pane->MagnifyFocusArea();
}

void CKBCmdSwitchWindow::Execute(CWnd* target) {
  if (CKChartPaneWnd* pane = KPaneOf(target)) pane->SwitchFocusArea(m_forward != 0);
}

void CKBCmdToggleGridLine::Execute(CWnd* target) {
  ToggleSwitch(target, &CKChartModeData::GetShowGrid, &CKChartModeData::SetShowGrid);
}

void CKBCmdToggleAllTAIndexTitle::Execute(CWnd* target) {
  ToggleSwitch(target, &CKChartModeData::GetShowIndexTitle, &CKChartModeData::SetShowIndexTitle);
}

void CKBCmdToggleMABackMark::Execute(CWnd* target) {
  ToggleSwitch(target, &CKChartModeData::GetShowMABackMark, &CKChartModeData::SetShowMABackMark);
}

void CKBCmdToggleMATitle::Execute(CWnd* target) {
  ToggleSwitch(target, &CKChartModeData::GetShowMATitle, &CKChartModeData::SetShowMATitle);
}

void CKBCmdToggleHighLowPrice::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  const int type = data->GetMainChartType(data->GetFreqType());
  // Skips main types 3 and 6 only; type 4, also drawn by its own window, still toggles.
  if (type == kcmd::kOtherWindowTypes[0] || type == kcmd::kOtherWindowTypes[2]) return;
  data->SetShowHighLowPrice(!data->GetShowHighLowPrice());
  // The switch needs the chart's figures recalculated before the repaint, unlike the plain
  // switches above.
  if (CTABaseWnd* chart = pane->GetChartWnd()) chart->CalcKChartInfo(TRUE, nullptr);
  RepaintChart(pane);
}

void CKBCmdToggleYCoord::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  data->SetShowYCoord(!data->IsShowYCoord());
  if (pane->GetSafeHwnd() != nullptr) {
    CRect client;
    pane->GetClientRect(&client);
    // Sending WM_SIZE with the unchanged size forces a new layout. The pane goes first, and
    // because SendMessage returns only after it is handled, the chart's rectangle read next is the
    // current one. The zoom reset is posted, so it runs after both.
    pane->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    if (CTABaseWnd* chart = pane->GetChartWnd(); chart != nullptr && chart->GetSafeHwnd() != nullptr) {
      chart->GetClientRect(&client);
      chart->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    }
  }
  pane->PostMessage(WM_COMMAND, kcmd::kCmdZoomReset, 0);
}

void CKBCmdTALogChart::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  CTABaseWnd* chart = pane != nullptr ? pane->GetChartWnd() : nullptr;
  if (data == nullptr || chart == nullptr) return;
  // Taken before the change, since OnModeDataApplied is given both the old and the new settings.
  const CKChartModeData old = *data;
  data->SetCoordAll(data->GetCoord() == kcmd::kCoordLinear ? kcmd::kCoordLog : kcmd::kCoordLinear);
  chart->OnModeDataApplied(old, *data, FALSE);
}

void CKBCmdSliceNWindow::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  CKChartModeData copy = *data;
  kbcmd::SliceCharts(copy, m_areas);
  pane->ApplyKCopy(copy);
}

// ---- Settings commands -------------------------------------------------------------------------------------------

void CKBCmdFrequencySetting::Execute(CWnd* target) {
  CSingleDBChecker guard;
  GuardedPane g;
  if (!TakeGuarded(target, guard, g)) return;
  CKChartModeData copy = *g.data;
  CKChartFreqParamData freq;
  if (RunListDialog(g.pane, copy, freq)) g.pane->ApplyKCopy(copy);
}

void CKBCmdMainChartTypeSetting::Execute(CWnd* target) {
  CSingleDBChecker guard;
  GuardedPane g;
  if (!TakeGuarded(target, guard, g)) return;
  CKChartModeData copy = *g.data;
  CKChartTypeParamData type;
  if (!RunListDialog(g.pane, copy, type)) return;
  // Sets the focus to area 0, the main chart, whose type was just chosen.
  copy.SetFocusIndex(0);
  g.pane->ApplyKCopy(copy);
}

void CKBCmdTAIndexSetting::Execute(CWnd* target) {
  // Differs from the parameter command below only in the sub-chart dialog; with area 0 focused
  // both open the same sheet pages.
  EditFocusedIndicator<CKSubChartParamDlg>(target, kcmd::kSheetPagesMain);
}

void CKBCmdTAIndexParamSetting::Execute(CWnd* target) {
  EditFocusedIndicator<CKChartParamDlg2>(target, kcmd::kSheetPagesMain);
}

void CKBCmdAddTASubChart::Execute(CWnd* target) {
  CSingleDBChecker guard;
  GuardedPane g;
  if (!TakeGuarded(target, guard, g)) return;
  const int freq = g.data->GetFreqType();
  if (IsOtherWindowType(g.data->GetMainChartType(freq))) return;
  CKChartModeData copy = *g.data;
  int focus = 0;
  // Reads the live settings and rearranges the copy, so cancelling the dialog drops the closed
  // gaps and moved records along with the new chart.
  const int index = kbcmd::PrepareAddSubChart(*g.data, copy, g.pane->GetShownChartCount(), focus);
  if (index < 0) {
    kvShowMessage(kcmd::IDS_ADD_REFUSED, MB_OK);
    return;
  }
  // The fresh record opens as new: it is shown only once the user took it.
  if (!RunSubChartDialog<CKSubChartParamDlg>(g.pane, copy, index)) return;
  copy.GetSubParam(freq, index)->SetShown(TRUE);
  copy.SetFocusIndex(focus);
  g.pane->ApplyKCopy(copy);
}

void CKBCmdRemoveTAChart::Execute(CWnd* target) {
  CKChartPaneWnd* pane = KPaneOf(target);
  CKChartModeData* data = pane != nullptr ? pane->GetKModeData() : nullptr;
  if (data == nullptr) return;
  if (kbcmd::IsRemoveRefused(*data, pane->GetShownChartCount())) {
    kvShowMessage(kcmd::IDS_REMOVE_REFUSED, MB_OK);
    return;
  }
  const int freq = data->GetFreqType();
  const int k = data->GetFocusIndex();
  if (k == 0) {
    // Removing the main chart means switching to the main type "none", so it is left to the pane's
    // own command.
    pane->SendMessage(WM_COMMAND, kcmd::kCmdMainTypeNone, 0);
    return;
  }
  const int sub = kbcmd::ShownSubChart(*data, freq, k);
  if (sub < 0) return;
  CKChartModeData copy = *data;
  // Only hides the sub chart; the rest of its record stays in the settings.
  copy.GetSubParam(freq, sub)->SetShown(FALSE);
  pane->ApplyKCopy(copy);
}
