/*
 * Feeds the small K charts' chart object and turns its state into numbers the windows draw and
 * repaint from. A load reads history for the range's slots, anchors the range on the record count
 * and builds the bar window from both. Live records take the same path in smaller steps, and the
 * number added then decides how much is repainted. The range belongs to the caller, and its slot
 * count must be set before a load.
 */
#include "tick/kwnd/TickKChartLoad.h"

#include <algorithm>
#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"
#include "ta/kchart/TAObj.h"
#include "tick/TickChildWnd.h"

using namespace tickk;

CTAStockKey* CTickKChartKey::For(CStockKey* key) {
  if (key == nullptr) return nullptr;
  if (auto* taKey = dynamic_cast<CTAStockKey*>(key)) return taKey;
  // The kept key is reused while the symbol stays the same. A change of symbol destroys it, so a
  // pointer returned earlier must not be held across calls.
  if (!m_own || m_own->GetSymbolID() != key->GetSymbolID()) {
    auto own = std::make_unique<CTAStockKey>();
    if (!own->Setup(key->GetSymbolID(), 0, nullptr, std::string(), 1, 0)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "K chart: no chart key for %s", key->GetSymbolID().c_str());
      return nullptr;
    }
    m_own = std::move(own);
  }
  // Runs on a reused key too, so each call for a plain key refreshes its data; a chart key passed
  // in was returned above without this.
  m_own->UpdateQuote();
  m_own->UpdateTick(kTickSeries, 0, 0);
  m_own->UpdateTick(kMinuteTickSeries, 0, 0);
  return m_own.get();
}

BarWindowNumbers TickKNumbers(const CTAObj& obj, const CTickKRange& range, int records) {
  BarWindowNumbers numbers;
  numbers.slotCount = range.slots;
  // With 100 slots, 250 records and last at 251, two slots lie beyond the newest record and 98
  // bars are shown.
  numbers.shownCount = std::max(0, range.slots - range.Beyond(records));
  numbers.leadCount = range.WarmUp(obj.GetMaxRequiredBars());
  return numbers;
}

BOOL TickKLoadRange(CTAObj& obj, CColorSet* colours, CTAStockKey* key, int freq, BOOL reload, CTickKRange& range) {
  if (key == nullptr) return FALSE;
  obj.SetColorSet(colours);
  if (obj.LoadHistory(colours, key, range.slots, reload) != 1) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "K chart: %s has no records at frequency %d", key->GetSymbolID().c_str(), freq);
    return FALSE;
  }
  obj.BuildIndicators(key);
  const int records = obj.GetBarCount();
  // Must come before TickKNumbers, which reads the first and last set here.
  range.Anchor(records);
  obj.ReserveScratchBars(range.slots);
  return obj.PrepareWindow(key, TickKNumbers(obj, range, records), 0, range.last >= records - 1 ? TRUE : FALSE);
}

KChartDrawArgs TickKMainArgs(CDC* dc, CStockKey* key, const TickKRects& rects, int halfText, const CRect& clip, int gap,
                             int first, int last, COLORREF frame, CFont* font, int lineWidth) {
  const CRect& main = rects.area[0];
  KChartDrawArgs args;
  args.dc = dc;
  // The arguments point into the key, so it must be non-null and outlive them.
  args.attr = &key->GetAttr();
  args.key = key;
  args.main = main;
  args.scale = CRect(rects.priceAxis.left, main.top - halfText, rects.priceAxis.right, main.bottom - halfText);
  args.clip = clip;
  args.gap = gap;
  args.first = first;
  args.last = last;
  args.frameColor = frame;
  args.font = font;
  args.lineWidth = lineWidth;
  return args;
}

int TickKNotifyShort(const void* payload, size_t offset) {
  if (payload == nullptr) return -1;
  short value = 0;
  // Copied bytewise because the offset need not be aligned for a short. The payload must hold two
  // bytes from there, and a stored -1 looks the same as no payload.
  std::memcpy(&value, static_cast<const BYTE*>(payload) + offset, sizeof(value));
  return value;
}

BOOL TickKCursorInside(const CWnd& wnd) {
  CPoint cursor;
  CRect window;
  ::GetCursorPos(&cursor);
  wnd.GetWindowRect(&window);
  return window.PtInRect(cursor) ? TRUE : FALSE;
}

BOOL TickKTakeNewRecords(CTAObj& obj, CTAStockKey* key, CTickKRange& range, bool tickOrMinute, bool tick, int& added) {
  added = obj.UpdateRealtimeBars(key);
  // Counted after the merge, so the range and the bar window both work with the total that
  // includes the new records.
  const int records = obj.GetBarCount();
  range.OnNewRecords(added, records, tickOrMinute, tick);
  return obj.UpdateRealtime(key, added, TickKNumbers(obj, range, records));
}

CRect TickKLatestColumn(const CTAObj& obj, const CRect& chart) {
  const CRect latest = obj.GetLatestBarRect();
  return CRect(std::max(latest.left, chart.left), chart.top, std::min(latest.right, chart.right), chart.bottom);
}

BOOL TickKOnlyLatestChanged(CTickChildWnd& wnd, const CTAObj& obj, const CRect& chart, BOOL changed, int added,
                            CRect& column) {
  // Tested first: while this holds, even a moved scale only sets the pending flag and nothing is
  // invalidated here.
  if (wnd.IsParentPaneActive()) {
    wnd.SetRedrawPending(TRUE);
    return FALSE;
  }
  if (changed || added != 0) {
    wnd.Invalidate();
    return FALSE;
  }
  column = TickKLatestColumn(obj, chart);
  return TRUE;
}
