// The tick pane's commands beyond the symbol road: the settings sheet and how an edited copy is applied, the
// title and scale commands, and the two rotations (the variable place's kinds and the watch list's symbols).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "config/FontSize.h"
#include "data/StockList.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockDataStore.h"
#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "tick/BenchListDlg.h"
#include "pages/panes/PaneConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTabCtrl.h"

namespace {

const CPaneWnd::SheetFactory& TickSheetFactory() { return GetModeSettingsSheet(PM_TICK); }

}  // namespace

void CTickPaneWnd::SetSettingsSheetFactory(SheetFactory factory) { SetModeSettingsSheet(PM_TICK, std::move(factory)); }

BOOL CTickPaneWnd::EditTickSettings() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || !TickSheetFactory()) return FALSE;
  m_rotationPaused = TRUE;
  m_settingsBefore = std::make_unique<CTickModeData>();
  m_settingsBefore->Copy(*data);
  // The base pattern runs the sheet on a copy and, on OK only, takes the copy over and calls
  // OnModeDataChanged, which applies the differences against the settings kept here.
  const BOOL taken = EditModeSettings(TickSheetFactory());
  m_settingsBefore.reset();
  m_rotationPaused = FALSE;
  return taken;
}

void CTickPaneWnd::OnModeDataChanged(CModeData* copy) {
  auto* edited = dynamic_cast<CTickModeData*>(copy);
  if (edited == nullptr || m_settingsBefore == nullptr) return;
  ApplyTickSettings(*m_settingsBefore, *edited);
  // The chart at once, the variable place later, then what the entitlement allows.
  if (CTickChildWnd* chart = GetPlaceChild(0); chart != nullptr && chart->GetSafeHwnd() != nullptr) chart->RedrawNow();
  if (CTickModeData* data = GetTickModeData()) {
    if (CTickChildWnd* variable = GetPlaceChild(GetVariablePlace(data->GetLayout()));
        variable != nullptr && variable->GetSafeHwnd() != nullptr)
      variable->Invalidate();
  }
  EnforceEntitlement();
}

CTickPaneWnd::SettingsOutcome CTickPaneWnd::ApplyTickSettings(const CTickModeData& before,
                                                             const CTickModeData& edited) {
  SettingsOutcome out;
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return out;
  SetModified(2, TRUE, FALSE);
  const int layout = data->GetLayout();

  // Rotation lists: new tabs, the selected kind resolved again.
  if (before.GetSelectRotatePaneID() != edited.GetSelectRotatePaneID()) {
    UpdateTabs();
    const int resolved = ResolveSelectedKind(data->GetSubchart(), layout);
    if (resolved != data->GetSubchart()) data->SetSubchart(resolved);
    out.relayout = true;
  }
  // Rotation of the kinds.
  m_rotationOn = edited.GetRotate() != 0;
  // The symbol.
  if (!edited.GetSymbol().empty() && !EqualsNoCase(before.GetSymbol(), edited.GetSymbol())) out.symbolChanged = true;
  // The watch list.
  if (before.GetWatchListID().ToString() != edited.GetWatchListID().ToString()) {
    data->ResolveWatchList();
    ReloadWatchList();
  }
  // Layout and the kind of the variable place.
  if (before.GetLayout() != edited.GetLayout()) {
    UpdateTabs();
    ArrangeChildren(data->GetLayout());
    out.relayout = true;
  } else if (before.GetSubchart() != edited.GetSubchart()) {
    ShowKindInPlace(ResolveSelectedKind(edited.GetSubchart(), layout));
    out.relayout = true;
  }
  // Tabs, title and group line.
  if (before.GetShowTab() != edited.GetShowTab() || before.GetShowTitle() != edited.GetShowTitle() ||
      before.GetTabAlignType() != edited.GetTabAlignType())
    out.relayout = true;
  if (before.GetShowGroupInfo() != edited.GetShowGroupInfo()) {
    if (edited.GetShowGroupInfo()) RebuildGroupInfo();
    out.relayout = true;
  }
  if (before.GetFontSize() != edited.GetFontSize()) out.relayout = out.fontChanged = true;
  if (before.GetTextFontFace() != edited.GetTextFontFace() || before.GetDigitFontFace() != edited.GetDigitFontFace())
    out.relayout = out.faceChanged = true;
  // The chart's own fields.
  if (before.GetChart() != edited.GetChart() || before.GetYScale() != edited.GetYScale() ||
      before.GetYLabel() != edited.GetYLabel() || before.GetLineColor() != edited.GetLineColor() ||
      before.GetShowBenchmark() != edited.GetShowBenchmark() || before.GetVolume() != edited.GetVolume() ||
      before.GetVolumeScale() != edited.GetVolumeScale() || before.GetShowInd() != edited.GetShowInd() ||
      before.GetShowMOPrice() != edited.GetShowMOPrice() || before.GetShowAlertPrice() != edited.GetShowAlertPrice() ||
      before.GetShowMaxMinPrice() != edited.GetShowMaxMinPrice() || before.GetShowCDP() != edited.GetShowCDP() ||
      before.GetShowAvgLine() != edited.GetShowAvgLine() || before.GetShowPriceDiff() != edited.GetShowPriceDiff() ||
      before.GetShowMaxMinuteVol() != edited.GetShowMaxMinuteVol())
    out.chartChanged = true;
  // Percent only matters on the percent scale.
  if (before.GetPercent() != edited.GetPercent() && edited.GetYScale() == 4) out.chartChanged = true;
  if (before.GetLineWidth() != edited.GetLineWidth()) {
    for (auto& child : m_children)
      if (child != nullptr && child->GetSafeHwnd() != nullptr) child->OnModeDataReplaced();
    out.chartChanged = true;
  }
  UpdateRotationTimers();

  if (out.symbolChanged) {
    BindStockKey(TRUE);
    UpdateTabs();
    ResolveIndicator();
    out.relayout = true;
  }
  auto forShown = [this](auto&& act) {
    for (int place = 0; place < kTickPlaceCount; ++place)
      if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr) act(child);
  };
  if (out.relayout) {
    if (out.fontChanged || out.faceChanged) ApplyEditBarFont();
    LayoutChildren(data->GetLayout());
    if (out.symbolChanged) {
      forShown([](CTickChildWnd* child) { child->OnSymbolChanged(); });
    } else if (out.fontChanged || out.faceChanged) {
      forShown([&](CTickChildWnd* child) {
        if (!child->IsChartWnd() || !out.chartChanged) child->OnSettingsChanged();
      });
    }
  }
  if (out.chartChanged && !out.symbolChanged)
    forShown([](CTickChildWnd* child) {
      if (child->IsChartWnd()) child->OnSettingsChanged();
    });
  if (GetSafeHwnd() != nullptr) Invalidate();
  return out;
}

void CTickPaneWnd::UpdateRotationTimers() {
  CTickModeData* data = GetTickModeData();
  if (GetSafeHwnd() == nullptr || data == nullptr) return;
  m_rotationOn = data->GetRotate() != 0;
  if (m_rotationOn && data->GetCycleTime() > 0)
    SetTimer(kTickTimerRotate, static_cast<UINT>(data->GetCycleTime()) * kTickMsPerSecond);
  else
    KillTimer(kTickTimerRotate);
  if (data->GetSymbolRotate() && data->GetSymbolCycleTime() > 0)
    SetTimer(kTickTimerSymbolRotate, static_cast<UINT>(data->GetSymbolCycleTime()) * kTickMsPerSecond);
  else
    KillTimer(kTickTimerSymbolRotate);
}

BOOL CTickPaneWnd::RotateKind() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || !m_rotationOn || m_rotationPaused || m_tabCtrl == nullptr || m_tabCtrl->GetItemCount() <= 1 ||
      m_rotateCopy.empty())
    return FALSE;
  const UINT current = static_cast<UINT>(GetPlaceKind(GetVariablePlace(data->GetLayout())));
  size_t next = 0;
  auto found = std::find(m_rotateCopy.begin(), m_rotateCopy.end(), current);
  if (found != m_rotateCopy.end()) {
    next = (static_cast<size_t>(found - m_rotateCopy.begin()) + 1) % m_rotateCopy.size();
  } else {
    // After the last entry whose kind is smaller; the second entry when none is.
    bool smaller = false;
    for (size_t i = 0; i < m_rotateCopy.size(); ++i)
      if (m_rotateCopy[i] < current) {
        next = (i + 1) % m_rotateCopy.size();
        smaller = true;
      }
    if (!smaller) next = m_rotateCopy.size() > 1 ? 1 : 0;
  }
  const int kind = static_cast<int>(m_rotateCopy[next]);
  if (kind == static_cast<int>(current)) return FALSE;
  return SelectKind(kind);
}

std::vector<std::string> CTickPaneWnd::GetWatchListSymbols() const {
  std::vector<std::string> symbols;
  if (m_watchList == nullptr) return symbols;
  for (int i = 0; i < m_watchList->GetCount(); ++i) {
    std::string id;
    if (m_watchList->GetSymbolID(i, id, FALSE) && !id.empty()) symbols.push_back(id);
  }
  return symbols;
}

BOOL CTickPaneWnd::RotateSymbol(BOOL forward) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || data->GetLockSymbol()) return FALSE;
  const std::vector<std::string> symbols = GetWatchListSymbols();
  if (symbols.empty()) return FALSE;
  const std::string next = GetNeighbourSymbol(symbols, data->GetSymbol(), forward);
  if (EqualsNoCase(next, data->GetSymbol())) return FALSE;
  if (!SetSymbol(next, TRUE, FALSE)) return FALSE;
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
  return TRUE;
}

void CTickPaneWnd::OnTimer(UINT_PTR id) {
  if (id != kTickTimerRotate && id != kTickTimerSymbolRotate) {
    CPaneWnd::OnTimer(id);
    return;
  }
  // Panes outside the active workspace of their main frame do not rotate.
  if (IPaneMainFrame* frame = GetPaneMainFrame(this); frame != nullptr && !frame->IsInActiveWorkspace(this)) return;
  if (id == kTickTimerRotate)
    RotateKind();
  else
    RotateSymbol(TRUE);
}

BOOL CTickPaneWnd::OnTickCommand(UINT id) {
  CTickModeData* data = GetTickModeData();
  switch (id) {
    case ID_PANE_SETTINGS:
      EditTickSettings();
      return TRUE;
    case kTickCmdPrevSymbol:
    case kTickCmdNextSymbol:
      RotateSymbol(id == kTickCmdNextSymbol);
      return TRUE;
    case kTickCmdBenchList:
      EditBenchmarks();
      return TRUE;
    case kTickCmdIndicator:
      EditIndicator();
      return TRUE;
    case ID_FONT_LARGER:
    case ID_FONT_SMALLER:
    case ID_FONT_DEFAULT:
      ChangeFontSize(id);
      return TRUE;
    case ID_PANE_ADD_TO_LIST:
    case ID_PANE_ADD_TYPED_TO_LIST:
      AddSymbolToList();
      return TRUE;
    case kTickCmdShowTitle:
      if (data == nullptr) return TRUE;
      data->SetShowTitle(data->GetShowTitle() ? 0 : 1);
      LayoutChildren(data->GetLayout());
      SetModified(2, TRUE, FALSE);
      Invalidate();
      return TRUE;
    default:
      break;
  }
  if (id >= kTickCmdYScaleFirst && id <= kTickCmdYScaleLast) {
    const int scale = static_cast<int>(id - kTickCmdYScaleBase);
    if (data != nullptr && data->GetYScale() != scale) {
      data->SetYScale(scale);
      LayoutChildren(data->GetLayout());
      for (int place = 0; place < kTickPlaceCount; ++place)
        if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
          child->OnSettingsChanged();
      SetModified(1, TRUE, FALSE);
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CTickPaneWnd::ChangeFontSize(UINT id) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return FALSE;
  BOOL changed = FALSE;
  if (id == ID_FONT_LARGER)
    changed = data->EnlargeFont();
  else if (id == ID_FONT_SMALLER)
    changed = data->ShrinkFont();
  else if (id == ID_FONT_DEFAULT)
    changed = data->ResetFontSize();
  if (!changed) return FALSE;
  ApplySettings();
  return TRUE;
}

void CTickPaneWnd::ApplySettings() {
  CTickModeData* data = GetTickModeData();
  // The settings sheet applies its own differences (fonts among them) before the base pane calls this.
  if (data == nullptr || !IsReady() || GetSafeHwnd() == nullptr || m_settingsBefore != nullptr) return;
  const int layout = data->GetLayout();
  ApplyEditBarFont();
  LayoutChildren(layout);
  for (int place = 0; place < kTickPlaceCount; ++place)
    if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
      child->OnSettingsChanged();
  LayoutTitleMarks();
  SetModified(2, TRUE, FALSE);
  Invalidate();
  if (CTickChildWnd* variable = GetPlaceChild(GetVariablePlace(layout));
      variable != nullptr && variable->GetSafeHwnd() != nullptr)
    variable->Invalidate();
}

BOOL CTickPaneWnd::EditBenchmarks() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || m_key == nullptr) return FALSE;
  auto list0 = data->GetBenchmarkList(kBenchListBenchmark);
  auto list1 = data->GetBenchmarkList(kBenchListRelated);
  if (list0 == nullptr || list1 == nullptr) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CBenchListDlg dlg(data->GetShowBenchmark() ? TRUE : FALSE, data->GetBenchmarkIndex(), *list0, *list1, this);
  if (kvDoModal(&dlg) != IDOK) return FALSE;
  bool changed = false;
  if ((dlg.GetShowBenchmark() != FALSE) != data->GetShowBenchmark()) {
    data->SetShowBenchmark(dlg.GetShowBenchmark() != FALSE);
    changed = true;
  }
  if (dlg.GetListIndex() != data->GetBenchmarkIndex()) {
    data->SetBenchmarkIndex(dlg.GetListIndex());
    changed = true;
  }
  for (int i : {kBenchListBenchmark, kBenchListRelated}) {
    auto list = data->GetBenchmarkList(i);
    if (*list == dlg.GetResultList(i)) continue;
    *list = dlg.GetResultList(i);
    changed = true;
  }
  if (!changed) return FALSE;
  // The symbol keeps the choices: both lists, list 0's custom symbols and the index in use.
  list0->Save(m_key);
  list0->SaveExtra(m_key);
  list1->Save(m_key);
  fnStockDataSetInt(m_key, LoadString(kBenchStoreIndexName), data->GetBenchmarkIndex());
  fnUpdateStockFile(m_key);
  SetModified(1, TRUE, FALSE);
  for (int place = 0; place < kTickPlaceCount; ++place)
    if (CTickChildWnd* child = GetPlaceChild(place); child != nullptr && child->GetSafeHwnd() != nullptr)
      child->OnSettingsChanged();
  return TRUE;
}
