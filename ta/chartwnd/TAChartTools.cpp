// The chart window as the drawing tools' host: its areas, their keys and the conversions the tools ask for.
#include <cstdio>
#include <vector>
#include <string>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspItem.h"
#include "ta/objects/InspConstants.h"

namespace {

// The tool kinds a K chart takes.
constexpr unsigned kTAChartToolFlags = 0x3002;
// The area keys of the main chart and of no area.
constexpr const char* kMainAreaKey = "2";
constexpr const char* kNoAreaKey = "4";
// The indicator whose parameter text stands in a sub chart's key in place of its first count.
constexpr int kTextKeyIndicator = 38;
// A sub chart's key holds five comma-separated fields, the last its one-digit area number.
constexpr int kAreaKeyCommas = 4;

int CountCommas(const std::string& key) {
  int n = 0;
  for (char c : key) n += c == ',' ? 1 : 0;
  return n;
}

// The first four comma fields of a key.
std::vector<std::string> KeyFields(const std::string& key) {
  std::vector<std::string> fields;
  size_t start = 0;
  // Stops after four fields, so an area number in fifth place is ignored. A key with fewer commas
  // gives fewer fields: "12,5" yields two, which ParseAreaKey treats as no match.
  while (fields.size() < 4) {
    const size_t comma = key.find(',', start);
    fields.push_back(key.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return fields;
}

}  // namespace

unsigned CTAChartWnd::GetToolFlags() const { return kTAChartToolFlags; }

// Indicator 12 with counts 5, 10 and 20 in area 2 gives "12,5,10,20,2". ParseAreaKey reads the
// area back from the last character and NormalizeAreaKey cuts the last two, so the area has to
// stay last and one digit long. Text beyond the buffer is cut off by snprintf.
std::string CTAChartWnd::FormatAreaKey(const CKChartSubParam& sub, int area) {
  char key[128];
  if (sub.GetID(1) == kTextKeyIndicator)
    std::snprintf(key, sizeof key, "%d,%s,%d,%d,%d", sub.GetID(1), sub.GetParam().c_str(), sub.GetNParam(1),
                  sub.GetNParam(2), area);
  else
    std::snprintf(key, sizeof key, "%d,%d,%d,%d,%d", sub.GetID(1), sub.GetNParam(0), sub.GetNParam(1),
                  sub.GetNParam(2), area);
  return key;
}

BOOL CTAChartWnd::GetChartRect(CRect* rect, int area) const {
  if (rect == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  // The tools ask between layouts: the window lays itself out again first, as it would paint (once in a pass over
  // the figures).
  if (TakeToolLayout()) const_cast<CTAChartWnd*>(this)->CalcLayout(client);
  if (area == -1) {
    *rect = m_chartRect;
    // The whole chart, area -1, ends one gap above the news area when that is shown, so it covers
    // only areas that take tools.
    CKChartModeData* data = GetKModeData();
    if (data != nullptr && data->IsLastSubChartShown(CurrentFreq()) && !m_newsRect.IsRectEmpty())
      rect->bottom = m_newsRect.top - chartwnd::kAreaGap;
  } else if (area >= 0 && area < chartwnd::kAreaCount) {
    *rect = m_areaRects[area];
  }
  WidenForPrintedInspector(*rect);
  return TRUE;
}

int CTAChartWnd::GetAreaCount() const { return GetChartCount(); }

int CTAChartWnd::GetAreaKey(int area, std::string& key) const {
  if (area == 0) {
    key = std::string(kMainAreaKey);
    return TRUE;
  }
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || area < 0) return FALSE;
  const int freq = CurrentFreq();
  int shown = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    // Areas number the shown sub charts from 1, and the hidden ones are skipped before the count
    // goes up. With slots 0 and 2 shown, area 2 is slot 2.
    if (!data->IsSubChartShown(freq, i) || ++shown != area) continue;
    key = FormatAreaKey(*data->GetSubParam(freq, i), area);
    return TRUE;
  }
  return FALSE;
}

// A full key is answered from its last digit without looking at the charts, so "12,5,10,20,2"
// gives 2. A key without the area number is compared with the shown sub charts, and the first with
// the same id and counts wins. Whatever matches nothing falls back to the main chart, 0; only the
// key of no area gives -1.
int CTAChartWnd::ParseAreaKey(const std::string& key, int /*flag*/) const {
  if (key == kMainAreaKey) return 0;
  if (key == kNoAreaKey) return -1;
  if (CountCommas(key) == kAreaKeyCommas) {
    const char last = key.back();
    return last >= '0' && last <= '9' ? last - '0' : 0;
  }
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return 0;
  const std::vector<std::string> fields = KeyFields(key);
  const int freq = CurrentFreq();
  int shown = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i)) continue;
    ++shown;
    const CKChartSubParam* sub = data->GetSubParam(freq, i);
    const std::string own[4] = {std::to_string(sub->GetID(1)), std::to_string(sub->GetNParam(0)),
                                std::to_string(sub->GetNParam(1)), std::to_string(sub->GetNParam(2))};
    bool same = fields.size() == 4;
    for (size_t f = 0; same && f < 4; ++f) same = fields[f] == own[f];
    if (same) return shown;
  }
  return 0;
}

// Cuts the comma and the area digit, so "12,5,10,20,2" becomes "12,5,10,20" and the key no longer
// depends on where the sub chart stands. The main chart's key stays whole; any other key shorter
// than two characters becomes empty.
void CTAChartWnd::NormalizeAreaKey(std::string& key) const {
  if (EqualsNoCase(key, kMainAreaKey)) return;
  key.erase(key.size() >= 2 ? key.size() - 2 : 0);
}

// By height alone, a point above the first area counts as area 0 and one below the last as the
// last area, while a point in a gap between areas gives -1. Otherwise the point has to lie inside
// a rectangle, where PtInRect leaves out the right and bottom edges.
int CTAChartWnd::HitTestArea(CPoint point, void* areaInfo, BOOL byYOnly) const {
  const int count = GetChartCount();
  int area = -1;
  if (byYOnly) {
    for (int i = 0; i < chartwnd::kAreaCount && area < 0; ++i)
      if (!m_areaRects[i].IsRectEmpty() && m_areaRects[i].top <= point.y && point.y <= m_areaRects[i].bottom)
        area = i;
    if (area < 0) {
      if (point.y < m_areaRects[0].top)
        area = 0;
      else if (count > 0 && point.y > m_areaRects[count - 1].bottom)
        area = count - 1;
    }
  } else if (m_areaRects[0].PtInRect(point)) {
    area = 0;
  } else {
    for (int i = 1; i < count && i < chartwnd::kAreaCount && area < 0; ++i)
      if (m_areaRects[i].PtInRect(point)) area = i;
  }
  if (area < 0) return -1;
  // The news area is refused only when the caller asks for the area's details; without areaInfo
  // its number is returned.
  return areaInfo == nullptr || GetAreaInfo(area, areaInfo) ? area : -1;
}

// Called with nullptr it serves as a plain test of whether an area can take tools. Otherwise
// areaInfo must point to a KChartAreaInfo, since the cast is unchecked; it is filled only on
// success.
BOOL CTAChartWnd::GetAreaInfo(int area, void* areaInfo) const {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || area < 0 || area >= chartwnd::kAreaCount) return FALSE;
  const int freq = CurrentFreq();
  // No tool is drawn in the news area.
  if (data->IsLastSubChartShown(freq) && area == GetChartCount() - 1) return FALSE;
  CRect rect = m_areaRects[area];
  if (rect.IsRectEmpty()) return FALSE;
  WidenForPrintedInspector(rect);
  if (areaInfo != nullptr) {
    auto* info = static_cast<KChartAreaInfo*>(areaInfo);
    int first = 0, last = 0, gap = 0;
    GetPaintRange(first, last, gap);
    info->rect = rect;
    m_taObj->GetBarSpanRect(rect, gap, info->barSpan);
    info->frequency = freq;
  }
  return TRUE;
}

int CTAChartWnd::GetBarWidth() const {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetBarWidth() : 1;
}

int CTAChartWnd::GetMainChartType() const {
  CKChartModeData* data = GetKModeData();
  return data != nullptr ? data->GetMainChartType(CurrentFreq()) : 0;
}

std::string CTAChartWnd::GetToolSymbol() const {
  CKChartModeData* data = GetKModeData();
  std::string symbol;
  if (data == nullptr || !data->GetSymbolID(symbol)) symbol.clear();
  return symbol;
}

void CTAChartWnd::InvalidateChart(int /*area*/, const std::string& /*key*/) { Invalidate(FALSE); }

// Gives the value and time of the bar at one edge of the data, the newest when last is TRUE. An
// area of -1 finds nothing, as the count of shown sub charts starts at 1.
BOOL CTAChartWnd::GetToolValue(int area, double& value, int& date, int& timeValue, BOOL last) const {
  CKChartModeData* data = GetKModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return FALSE;
  if (area == 0) {
    int close = 0;
    if (!m_taObj->GetEdgeBar(&key->GetAttr(), close, date, timeValue, last)) return FALSE;
    value = close;
    return TRUE;
  }
  const int freq = CurrentFreq();
  int shown = 0;
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    if (!data->IsSubChartShown(freq, i) || ++shown != area) continue;
    // Here the shown sub charts are counted from 0, hence area - 1.
    return m_taObj->GetSubChartEdgeValue(&key->GetAttr(), area - 1, value, date, timeValue, last);
  }
  return FALSE;
}

// Passes the newest value to the current tool, but only if that tool belongs to this window. An
// inspector's edit is ended afterwards, once it has the value.
void CTAChartWnd::HandToolValue() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr == nullptr || !mgr->CurToolBelongsTo(this)) return;
  double value = 0;
  int date = 0, timeValue = 0;
  if (!GetToolValue(HitTestToolPane(), value, date, timeValue, TRUE)) return;
  NotifyToolValue(1, value, static_cast<LPARAM>(date), 0);
  if (mgr->GetCurToolType() == kToolTypeInspector) EndToolEdit(0);
}

// The list is emptied before it is filled, but a missing key or a negative area returns 0 and
// leaves the caller's list as it was.
int CTAChartWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  CStockKey* key = GetStockKey();
  CKChartModeData* data = GetKModeData();
  if (key == nullptr || area < 0) return 0;
  const int chartType = data != nullptr ? data->GetMainChartType(CurrentFreq()) : 0;
  lines.clear();
  return m_taObj->AppendInspectorLines(&key->GetAttr(), area, point, chartType,
                                       static_cast<size_t>(inspector::kMaxItems), lines);
}

// TRUE while the pane is not showing its own inspector, and also when there is no pane.
BOOL CTAChartWnd::GetInspectOption() const {
  const CKChartPaneHost* pane = GetKPane();
  return pane == nullptr || !pane->IsInspectorShown() ? TRUE : FALSE;
}

void CTAChartWnd::RefreshInspectorTool() {
  CToolMgr* mgr = GetToolMgr();
  if (mgr != nullptr && mgr->GetCurToolType() == kToolTypeInspector) HandToolValue();
}

// The newest value is fetched before the tools are activated, so if there is none the method ends
// with only the capture released. Switching off just moves the cursor back to the last bar, and
// only when the news area is laid out.
void CTAChartWnd::ActivateInspectorTool(BOOL on) {
  if (!on) {
    if (!m_newsRect.IsRectEmpty()) m_taObj->SetCursorToLast();
    return;
  }
  ReleaseToolCapture();
  double value = 0;
  int date = 0, timeValue = 0;
  if (!GetToolValue(HitTestToolPane(), value, date, timeValue, TRUE)) return;
  ActivateTools();
  // The newest bar's date and time key 0, as every other hand-over of the newest value gives them.
  NotifyToolValue(1, value, static_cast<LPARAM>(date), 0);
  EndToolEdit(0);
  SetAtLatest(TRUE);
}

void CTAChartWnd::OnRefresh() {
  CKChartModeData* data = GetKModeData();
  if (data != nullptr && data->GetShowDRForFreq() != 0) m_drInfo.DestroyBalloon();
}
