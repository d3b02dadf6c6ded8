#include "pages/tools/ModifyTool.h"

#include <vector>

#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Wnd.h"

CModifyTool::CModifyTool() : CTool(kToolTypeModify) {}

void CModifyTool::Select(CToolPaneBase* wnd, int position) {
  ClearSelection();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  if (data == nullptr || position < 0 || position >= data->GetToolDataCount()) return;
  const std::string& text = data->GetToolDataList()[static_cast<size_t>(position)];
  PaneToolRecord record;
  if (!PaneToolRecord::Parse(text, record)) return;
  m_wnd = wnd->GetSafeHwnd();
  m_position = position;
  m_record = text;
}

void CModifyTool::ClearSelection() {
  m_wnd = nullptr;
  m_position = -1;
  m_record.clear();
}

CToolPaneBase* CModifyTool::GetSelectedWnd() const {
  // Held by handle: the window may be destroyed while its drawing stays selected.
  if (m_wnd == nullptr || !IsWindow(m_wnd)) return nullptr;
  return dynamic_cast<CToolPaneBase*>(CWnd::FromHandle(m_wnd));
}

BOOL CModifyTool::ReadSelected(PaneToolRecord& record) const {
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  if (data == nullptr || m_position < 0 || m_position >= data->GetToolDataCount()) return FALSE;
  const std::string& text = data->GetToolDataList()[static_cast<size_t>(m_position)];
  // Another window may have erased or replaced drawings since: only the record selected may be edited.
  if (text != m_record) return FALSE;
  return PaneToolRecord::Parse(text, record) ? TRUE : FALSE;
}

BOOL CModifyTool::GetSelectedStyle(ToolStyle& style, int& kind) const {
  PaneToolRecord record;
  if (!ReadSelected(record)) return FALSE;
  style = record.GetStyle();
  kind = record.type;
  return TRUE;
}

void CModifyTool::GetKindColors(int kind, int& line, int& fill) const {
  CToolPaneBase* wnd = GetSelectedWnd();
  CTool::GetDefaultColors(wnd != nullptr ? GetWndColorSet(wnd) : nullptr, kind, line, fill);
}

BOOL CModifyTool::WriteSelectedStyle(const ToolStyle& style) {
  PaneToolRecord record;
  if (!ReadSelected(record)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModifyTool::WriteSelectedStyle the selected drawing is gone");
    return FALSE;
  }
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd->GetPaneData();
  record.SetStyle(style);
  m_record = record.Format();
  data->SetToolData(m_position, m_record);
  data->SaveToolData();
  wnd->BroadcastToolChange(data->GetToolKey());
  return TRUE;
}
