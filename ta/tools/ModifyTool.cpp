#include "ta/tools/ModifyTool.h"

#include <vector>

#include "ext/base/KVLog.h"
#include "pages/model/PaneData.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Wnd.h"

BOOL CModifyTool::GetRecordColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) {
  GetTypeColors(pane, type, line, fill);
  return TRUE;
}

void CModifyTool::Select(CToolPaneBase* wnd, int position) {
  ClearSelection();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  ToolData record;
  if (data == nullptr || !data->GetToolRecord(position, record)) return;
  m_wnd = wnd->GetSafeHwnd();
  m_position = position;
  m_record = data->GetToolDataList()[static_cast<size_t>(position)];
}

void CModifyTool::ClearSelection() {
  m_wnd = nullptr;
  m_position = -1;
  m_record.clear();
}

CToolPaneBase* CModifyTool::GetSelectedWnd() const {
  // Held by handle: the window may be destroyed while its figure stays selected.
  if (m_wnd == nullptr || !IsWindow(m_wnd)) return nullptr;
  return dynamic_cast<CToolPaneBase*>(CWnd::FromHandle(m_wnd));
}

BOOL CModifyTool::ReadSelected(ToolData& record) const {
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  if (data == nullptr || m_position < 0 || m_position >= data->GetToolDataCount()) return FALSE;
  // Another window may have erased or replaced figures since: only the record selected may be edited.
  if (data->GetToolDataList()[static_cast<size_t>(m_position)] != m_record) return FALSE;
  return data->GetToolRecord(m_position, record);
}

BOOL CModifyTool::GetSelectedStyle(ToolLineStyle& style, int& type) const {
  ToolData record;
  if (!ReadSelected(record)) return FALSE;
  style = record.line;
  type = record.nType;
  return TRUE;
}

void CModifyTool::GetTypeDefaultColors(int type, COLORREF& line, COLORREF& fill) {
  GetTypeColors(GetSelectedWnd(), type, line, fill);
}

BOOL CModifyTool::WriteSelectedStyle(const ToolLineStyle& style) {
  ToolData record;
  if (!ReadSelected(record)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModifyTool::WriteSelectedStyle the selected figure is gone");
    return FALSE;
  }
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd->GetPaneData();
  record.line = style;
  data->SetToolRecord(m_position, record);
  m_record = data->GetToolDataList()[static_cast<size_t>(m_position)];
  data->SaveToolData();
  wnd->BroadcastToolChange(data->GetToolKey());
  return TRUE;
}
