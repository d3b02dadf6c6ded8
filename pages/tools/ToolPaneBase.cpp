/*
 * Connects a chart pane window with the drawing tools: it feeds window messages to the tool
 * manager, draws the stored tool records and erases them. WindowProc passes mouse and key messages
 * to OnToolMouse and OnToolKeyMessage, whose result codes OnToolMouseResult turns into taking or
 * releasing the mouse. m_toolCapture records that a tool holds the mouse and keeps messages
 * flowing to it meanwhile. Drawing goes through DrawToolPass in three kinds of pass. EraseToolsAt
 * saves the remaining records and tells the other panes, which repaint in RedrawToolsOnMessage.
 */
#include "pages/tools/ToolPaneBase.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "config/FontSize.h"
#include "data/ToolData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/Tool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "ta/objects/InspBar.h"

CToolPaneBase::~CToolPaneBase() {
  // Covers a pane deleted without passing through OnDestroy; after a normal OnDestroy the pointer
  // is already null.
  if (m_attachedTo != nullptr) m_attachedTo->AttachToolPane(this, FALSE);
}

void CToolPaneBase::SetToolFont(CFontSize& size) { size.SetSize(kToolFontSize); }

BOOL CToolPaneBase::LogicalToPixel(int area, const CToolLogicPoint* point, CPoint* out) {
  BOOL visible = FALSE;
  return LogicalToPixelEx(area, out, point, FALSE, &visible);
}

void CToolPaneBase::CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int /*date1*/, int /*timeKey1*/,
                                         int /*date2*/, int /*timeKey2*/) {
  out.clear();
}

CPaneData* CToolPaneBase::GetPaneData() const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  return pane != nullptr ? pane->GetPaneData() : nullptr;
}

BOOL CToolPaneBase::GetOwnerPaneCursor(HCURSOR* cursor) const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParentPane());
  return pane != nullptr && pane->GetPageCursor(cursor) ? TRUE : FALSE;
}

CToolMgr* CToolPaneBase::GetToolMgr() const {
  if (auto* pane = dynamic_cast<CPaneWnd*>(GetParent())) return pane->GetToolMgr();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr ? main->GetToolMgr() : nullptr;
}

BOOL CToolPaneBase::IsActiveDocPane() const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  IPaneFrameSite* site = pane != nullptr ? pane->GetPageView() : nullptr;
  if (GetPaneMainFrame(this) == nullptr || site == nullptr || site->GetSitePageData() == nullptr) return FALSE;
  CPaneFrame* frame = site->GetActiveFrame();
  return frame != nullptr && frame->GetCurPane() == pane ? TRUE : FALSE;
}

BOOL CToolPaneBase::IsPageCrossLineShown() const {
  auto* pane = dynamic_cast<CPaneWnd*>(GetParent());
  IPaneFrameSite* site = pane != nullptr ? pane->GetPageView() : nullptr;
  const CPageData* page = site != nullptr ? site->GetSitePageData() : nullptr;
  // Only the low byte counts: an answer of 0x100 means not shown, 0x101 means shown.
  return page != nullptr && (page->ApplyShowCrossLine(kToolTypeInspector) & 0xFF) != 0 ? TRUE : FALSE;
}

BOOL CToolPaneBase::MoveFigure(CBaseTool& tool, ToolData& record, int area, CPoint from, CPoint to) {
  return tool.MoveFigure(this, record, area, from, to);
}

void CToolPaneBase::RefreshToolInspector() {
  CToolMgr* mgr = GetToolMgr();
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (mgr == nullptr || frame == nullptr || mgr->GetCurToolType() != kToolTypeInspector) return;
  CInspector* bar = frame->GetInspector();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  bar->Invalidate(FALSE);
  const std::shared_ptr<CTool> tool = mgr->GetCurTool();
  if (bar->IsWindowVisible() && tool != nullptr) tool->RefreshInspector(this);
}

BOOL CToolPaneBase::IsToolUsable(int type) const {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return FALSE;
  const std::shared_ptr<CTool> tool = type == -1 ? mgr->GetCurTool() : mgr->GetTool(type);
  if (tool == nullptr || !IsActiveDocPane()) return FALSE;
  return AcceptsToolKinds(static_cast<unsigned>(tool->GetKindFlags()));
}

BOOL CToolPaneBase::AcceptsToolType(int type) const { return AcceptsToolKinds(ToolKindFlagsOfType(type)); }

BOOL CToolPaneBase::AcceptsToolKinds(unsigned kinds) const {
  const unsigned flags = GetToolFlags();
  const unsigned group = kinds & kToolGroupMask;
  for (unsigned demand : kToolGroupDemands)
    if (group == demand && (flags & demand) == 0) return FALSE;
  const unsigned low = flags & kToolLowByteMask;
  // Each low bit the pane sets must be among the tool's kinds: pane bits 3 refuse a tool with 1
  // alone, since 1 & 3 is 1, and accept one with 7. A pane with no low bits accepts any tool that
  // got this far.
  return (kinds & low) == low ? TRUE : FALSE;
}

// ---- routing ------------------------------------------------------------------------------------------------------

BOOL CToolPaneBase::GetToolPointUnderCursor(LPARAM lParam, int& area, CToolLogicPoint& point) {
  CToolMgr* mgr = GetToolMgr();
  const CPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // The area is written even when the answer is FALSE, so a caller can tell which area was hit
  // without a tool in use.
  area = HitTestArea(at, nullptr, FALSE);
  const bool inUse = mgr != nullptr && mgr->GetCurToolType() != kToolTypeNone && IsToolUsable(-1);
  return inUse && area >= 0 && PixelToLogical(area, &at, &point) ? TRUE : FALSE;
}

int CToolPaneBase::OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return FALSE;
  // While a tool holds the mouse the usability test is skipped, so a drag still gets its button-up
  // if the pane stops being active. The coordinates are read as signed, because a captured mouse
  // can lie left of or above the pane: a low word of 65531 is x = -5.
  if (m_toolCapture || IsToolUsable(-1)) {
    const int result = mgr->OnMouseMessage(this, message, wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return OnToolMouseResult(result);
  }
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  return FALSE;
}

BOOL CToolPaneBase::OnToolMouseResult(int result) {
  switch (result) {
    case kToolResultHandled:
      return TRUE;
    case kToolResultCapture:
      if (!m_toolCapture) {
        SetCapture();
        m_toolCapture = TRUE;
      }
      return TRUE;
    case kToolResultRelease:
      // Only this pane's own capture is released, not one that another window has taken since; the
      // flag is cleared in both cases.
      if (CWnd::GetCapture() == this) ::ReleaseCapture();
      m_toolCapture = FALSE;
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CToolPaneBase::OnToolKeyMessage(UINT message, UINT key, UINT repeat, UINT flags) {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr || !mgr->CurToolBelongsTo(this)) return FALSE;
  ActivateTools();
  if (IsToolUsable(-1) || m_toolCapture) {
    // Repeat count and flags are packed back into the low and high word, the layout of a key
    // message's LPARAM. With the mouse captured the key counts as taken, whatever the tool
    // answered.
    const BOOL taken =
        OnToolMouseResult(mgr->OnKeyMessage(this, message, key, MAKELPARAM(static_cast<int>(repeat), static_cast<int>(flags)), nullptr));
    if (taken || m_toolCapture) return TRUE;
  }
  // Another tool than the modify tool keeps the keys that would act on the page.
  if (mgr->GetCurToolType() != kToolTypeModify &&
      std::find(std::begin(kToolSwallowedKeys), std::end(kToolSwallowedKeys), key) != std::end(kToolSwallowedKeys))
    return TRUE;
  return FALSE;
}

void CToolPaneBase::ActivateTools() {
  if (CToolMgr* mgr = GetToolMgr()) mgr->ActivateOnPane(this);
}

void CToolPaneBase::EndToolEdit(int value) {
  if (CToolMgr* mgr = GetToolMgr()) mgr->DeactivateCurTool(this, value);
}

// The value goes on as a rounded integer, halves away from zero: 2.5 becomes 3 and -2.5 becomes
// -3.
void CToolPaneBase::NotifyToolValue(int index, double value, LPARAM data, int flag) {
  if (CToolMgr* mgr = GetToolMgr())
    mgr->NotifyCurToolValue(this, index, std::llround(value), reinterpret_cast<void*>(data), flag);
}

void CToolPaneBase::AttachCurTool(BOOL on) {
  CToolMgr* mgr = GetToolMgr();
  const std::shared_ptr<CTool> tool = mgr != nullptr ? mgr->GetCurTool() : nullptr;
  // One shared bit is enough here, while AcceptsToolKinds wants all of the pane's low bits.
  // Binding and releasing follow the same test.
  if (tool != nullptr && (static_cast<unsigned>(tool->GetKindFlags()) & GetToolFlags()) != 0) mgr->BindPane(this, on);
}

void CToolPaneBase::ReleaseToolCapture() {
  // EndCurTool asks the pane about its capture, so m_toolCapture is cleared after it. The second
  // release covers a capture that is still held, for example when there is no manager.
  if (CToolMgr* mgr = GetToolMgr()) mgr->EndCurTool(this);
  if (CWnd::GetCapture() == this) ::ReleaseCapture();
  m_toolCapture = FALSE;
}

int CToolPaneBase::HitTestToolPane() const {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr) return -1;
  const int area = mgr->GetCurArea(const_cast<CToolPaneBase*>(this));
  // With no area from the tool, the first area that GetAreaInfo accepts is used; if there is none,
  // the tool's negative answer is handed back.
  if (area >= 0 || GetAreaCount() <= 0) return area;
  for (int i = 0; i < GetAreaCount(); ++i)
    if (GetAreaInfo(i, nullptr)) return i;
  return area;
}

void CToolPaneBase::SetToolActive(BOOL active) {
  m_active = active;
  if (CToolMgr* mgr = GetToolMgr()) mgr->OnToolPaneActive(this, active);
}

void CToolPaneBase::BroadcastToolChange(const std::string& key) {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr) return;
  // The WPARAM points into the key's own buffer, so receivers may read it only during the call.
  // The LPARAM names the sender, which lets RedrawToolsOnMessage skip it.
  main->SendToDescendants(WM_PANE_SYNC_SYMBOL, reinterpret_cast<WPARAM>(key.c_str()), reinterpret_cast<LPARAM>(this));
}

// ---- stored tools ---------------------------------------------------------------------------------------------------

namespace {

// A key up to its third comma; empty for a key of fewer commas.
std::string KeyBeforeThirdComma(const std::string& key) {
  size_t at = std::string::npos;
  // Each search starts just past the comma found before, so the loop ends with the position of the
  // third one: "a,b,c,d" gives "a,b,c", while "a,b" gives an empty text.
  for (int i = 0; i < kToolKeyCompareCommas; ++i) {
    at = key.find(',', at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) return std::string();
  }
  return key.substr(0, at);
}

bool IsShape(int type) { return type == kToolTypeRectangle || type == kToolTypeCircle; }

bool HasOwnColors(int type) {
  return std::find(std::begin(kToolTypesOwnColors), std::end(kToolTypesOwnColors), type) != std::end(kToolTypesOwnColors);
}

}  // namespace

void CToolPaneBase::DrawToolsSelected(CDC* dc, int freq, const std::string& key, const CRect* clip) {
  DrawToolPass(ToolPass::Selected, dc, freq, key, clip);
}

void CToolPaneBase::DrawToolsForKey(CDC* dc, int freq, const std::string& key, const CRect* clip) {
  DrawToolPass(ToolPass::Shapes, dc, freq, key, clip);
}

void CToolPaneBase::DrawToolsByKeyPrefix(CDC* dc, int freq, const std::string& key, const CRect* clip) {
  DrawToolPass(ToolPass::Others, dc, freq, key, clip);
}

// Passes nest by counting on the pane. A caller may hold one around several draws; each
// DrawToolPass then only adds to the count, and the layout mark survives until the outermost one
// ends.
CToolPaneBase::LayoutPass::LayoutPass(const CToolPaneBase* pane) : m_pane(pane) {
  if (m_pane != nullptr) ++m_pane->m_layoutPasses;
}

CToolPaneBase::LayoutPass::~LayoutPass() {
  if (m_pane == nullptr || --m_pane->m_layoutPasses > 0) return;
  m_pane->m_passLaidOut = false;
}

// Outside a pass each call answers TRUE. Inside, the first answers TRUE and the rest FALSE: with
// one guard held around three draws, a single caller among them is told to do the layout.
BOOL CToolPaneBase::TakeToolLayout() const {
  if (m_layoutPasses == 0) return TRUE;
  if (m_passLaidOut) return FALSE;
  m_passLaidOut = true;
  return TRUE;
}

void CToolPaneBase::DrawToolPass(ToolPass pass, CDC* dc, int freq, const std::string& key, const CRect* clip) {
  CPaneData* data = GetPaneData();
  CToolMgr* mgr = GetToolMgr();
  if (data == nullptr || mgr == nullptr) return;
  const LayoutPass layout(this);
  std::string normalized = key;
  if (pass == ToolPass::Selected) NormalizeAreaKey(normalized);
  const std::shared_ptr<CTool> modify = mgr->GetTool(kToolTypeModify);
  bool coloured = false;
  for (int i = 0; i < data->GetToolDataCount(); ++i) {
    ToolData record;
    if (!data->GetToolRecord(i, record) || record.nFreq != freq) continue;
    const bool wanted = pass == ToolPass::Selected ? record.bNormKey
                        : pass == ToolPass::Shapes ? !record.bNormKey && IsShape(record.nType)
                                                   : !record.bNormKey && !IsShape(record.nType);
    if (!wanted) continue;
    // A record that never had colours takes the modify tool's defaults of its type, kept in the page.
    if (record.line.crLine == kToolDefaultColor && !HasOwnColors(record.nType) && modify != nullptr &&
        modify->GetRecordColors(this, record.nType, record.line.crLine, record.line.crFill)) {
      // Written back before the key is compared, so a record under another key gets its colours
      // too. Saving waits until the loop has ended and is done once for all changed records.
      data->SetToolRecord(i, record);
      coloured = true;
    }
    // Drawing works on a copy, because its key is replaced by the caller's spelling and that must
    // not reach the stored record.
    ToolData copy = record;
    if (pass == ToolPass::Selected) {
      // A match is drawn under the caller's full key. When the caller asks for all areas, a record
      // of another key is drawn too and keeps its own.
      if (EqualsNoCase(record.strAreaKey, normalized))
        copy.strAreaKey = key;
      else if (normalized != kToolAllAreasKey)
        continue;
    } else {
      if (!EqualsNoCase(KeyBeforeThirdComma(record.strAreaKey), KeyBeforeThirdComma(key))) continue;
      copy.strAreaKey = key;
    }
    mgr->DrawRecord(copy.nType, this, dc, &copy, clip);
  }
  if (coloured) data->SaveToolData();
  // The modify tool draws last, over the records, and is given no record of its own. The selected
  // pass leaves this out.
  if (pass != ToolPass::Selected) mgr->DrawRecord(kToolTypeModify, this, dc, nullptr, clip);
}

int CToolPaneBase::EraseToolsAt(int area, CPoint point, BOOL eraseAll, BOOL keyOnly) {
  std::string areaKey;
  if (GetAreaKey(area, areaKey) == -1) return 0;
  CPaneData* data = GetPaneData();
  CToolMgr* mgr = GetToolMgr();
  if (data == nullptr || mgr == nullptr || data->GetToolDataCount() == 0) return 0;
  std::string normalized = areaKey;
  NormalizeAreaKey(normalized);
  // Positions are gathered first and removed together afterwards, so the indexes stay valid during
  // the loop.
  std::vector<int> marked;
  CPoint none(-1, -1);
  for (int position = 0; position < data->GetToolDataCount(); ++position) {
    ToolData record;
    const std::shared_ptr<CTool> tool = data->GetToolRecord(position, record) ? mgr->GetTool(record.nType) : nullptr;
    // A record that cannot be read, or whose type has no tool, is removed in every mode, wherever
    // the point lies.
    if (tool == nullptr) {
      marked.push_back(position);
      continue;
    }
    ToolData copy = record;
    bool hitTest = false;
    if (eraseAll) {
      tool->HitTest(this, &none, &copy, TRUE, TRUE);
      marked.push_back(position);
    } else if (EqualsNoCase(record.strAreaKey, normalized)) {
      copy.strAreaKey = areaKey;
      if (keyOnly) {
        tool->HitTest(this, &none, &copy, TRUE, TRUE);
        marked.push_back(position);
      } else {
        hitTest = true;
      }
    } else {
      // A record under another key can still be hit here when bNormKey is set, in keyOnly mode as
      // well.
      hitTest = record.bNormKey;
    }
    // A fresh copy for each record, so nothing a tool does to its point affects the next test.
    CPoint at = point;
    if (hitTest && tool->HitTest(this, &at, &copy, FALSE, TRUE)) {
      marked.push_back(position);
      if (record.bNormKey) Invalidate(FALSE);
    }
  }
  if (marked.empty()) return 0;
  const int removed = data->RemoveToolData(marked);
  data->SaveToolData();
  if (!keyOnly) InvalidateChart(area, normalized);
  BroadcastToolChange(data->GetToolKey());
  return removed;
}

// ---- messages -------------------------------------------------------------------------------------------------------

LRESULT CToolPaneBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ActivateTools();
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      if (OnToolMouse(message, wParam, lParam)) return 0;
      break;
    case WM_CANCELMODE:
      if (CToolMgr* mgr = GetToolMgr()) {
        mgr->OnCancelMode(this);
        if (CWnd::GetCapture() == this) ::ReleaseCapture();
        m_toolCapture = FALSE;
      }
      return 0;
    case WM_KEYDOWN: {
      CToolMgr* mgr = GetToolMgr();
      if (mgr == nullptr) break;
      if (mgr->CurToolBelongsTo(this)) ActivateTools();
      if (OnToolKeyMessage(message, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))) return 0;
      break;
    }
    case WM_KEYUP:
      if (OnToolKeyMessage(message, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))) return 0;
      break;
    case WM_CHAR: {
      if (OnToolKeyMessage(message, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam))) return 0;
      CToolMgr* mgr = GetToolMgr();
      // Characters stop here unless the modify tool is current, so typing while another tool is in
      // use does not reach the base window.
      if (mgr == nullptr || mgr->GetCurToolType() != kToolTypeModify) return 0;
      break;
    }
    case WM_SETCURSOR: {
      CToolMgr* mgr = GetToolMgr();
      // The tool's answer is returned as it is. The base handler does not run, so it cannot put
      // its own cursor over the tool's.
      if (mgr != nullptr && IsToolUsable(-1)) return mgr->UpdateCursor(this, LOWORD(lParam), HIWORD(lParam));
      return FALSE;
    }
    case WM_CONTEXTMENU:
      if (m_toolCapture) return 0;
      break;
    case WM_PANE_TOOL_CHANGED:
      return OnPaneToolChanged(lParam);
    case WM_PANE_SYNC_SYMBOL:
      return RedrawToolsOnMessage(wParam, lParam);
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CToolPaneBase::OnPaneToolChanged(LPARAM lParam) {
  auto* pane = dynamic_cast<CPaneWnd*>(reinterpret_cast<CWnd*>(lParam));
  CToolMgr* mgr = GetToolMgr();
  // lParam names the window concerned, and panes other than its tool pane ignore the message. A
  // tool this pane cannot use gives way to the modify tool.
  if (pane != nullptr && mgr != nullptr && pane->GetToolPane() == this) {
    const int type = mgr->GetCurToolType();
    if (type != kToolTypeModify && !IsToolUsable(type)) mgr->SetCurToolType(kToolTypeModify);
  }
  return 1;
}

LRESULT CToolPaneBase::RedrawToolsOnMessage(WPARAM wParam, LPARAM lParam) {
  CPaneData* data = GetPaneData();
  const char* key = reinterpret_cast<const char*>(wParam);
  if (data == nullptr || key == nullptr) return 0;
  // A window that changed the tools itself has them already.
  if (reinterpret_cast<CWnd*>(lParam) == this || !EqualsNoCase(key, data->GetToolKey())) return 0;
  // The key as the pane data spells it: the store's sections are named that way.
  const std::string own = data->GetToolKey();
  data->SetToolKey(own);
  Invalidate(FALSE);
  return 0;
}

void CToolPaneBase::OnDestroy() {
  // The manager the pane is attached to can differ from the one GetToolMgr finds, so it is told
  // first and separately.
  if (m_attachedTo != nullptr) m_attachedTo->AttachToolPane(this, FALSE);
  if (CToolMgr* mgr = GetToolMgr()) mgr->OnToolPaneDestroyed(this);
  CWnd::OnDestroy();
}

BOOL CToolPaneBase::PlaceStoredPoint(int area, const ToolData* record, const ToolPoint* point, CPoint* out,
                                     BOOL* visible) {
  CToolLogicPoint logical;
  if (record == nullptr || point == nullptr ||
      !StoredToLogical(area, record->nFreq, point->nDate, point->nTimeKey, point->dPrice, &logical, visible))
    return FALSE;
  // The second conversion gets its own flag, so visible keeps what StoredToLogical answered.
  BOOL shown = FALSE;
  return LogicalToPixelEx(area, out, &logical, FALSE, &shown);
}
