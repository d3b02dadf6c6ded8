/*
 * Supplies a scrolling strip with signals, one item at a time. Ticks go into m_buffer through
 * OnDataNotify, and when the base marquee loads or appends, NextItem takes one signal from the
 * buffer and wraps it in a measured item. Speed and font size come from the parent pane's mode
 * data, which is looked up at each use and may be null.
 */
#include "alerts/MarqSignal.h"

#include "alerts/MarqSignalItem.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalPaneWnd.h"
#include "config/FontMgr2.h"
#include "pages/model/MarqueeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Messages.h"

namespace {
// The pane's function that a double click on a stock asks for: its chart.
constexpr int kDoubleClickFunction = 51;
}  // namespace

// The result is null when there is no parent or the parent is of another class, so callers check
// it.
CSignalPaneWnd* CMarqSignal::GetPane() const { return dynamic_cast<CSignalPaneWnd*>(GetParent()); }

CSignalModeData* CMarqSignal::GetModeData() const {
  CSignalPaneWnd* pane = GetPane();
  return pane != nullptr ? pane->GetSignalModeData() : nullptr;
}

CModeData* CMarqSignal::GetFontSettings() const { return GetModeData(); }

BOOL CMarqSignal::OnDataNotify(int source, int tick, int frequency) {
  return m_buffer.OnSignalTick(source, tick, frequency);
}

void CMarqSignal::Initialize(const std::vector<std::string>* sources) {
  // The mode data is found through the parent, so the window must already sit in its pane here;
  // otherwise the buffer is bound to null.
  m_buffer.SetSourceList(sources);
  BindModeData();
}

void CMarqSignal::BindModeData() { m_buffer.SetModeData(GetModeData()); }

void CMarqSignal::Reset() {
  m_buffer.RemoveAll();
  ClearItems();
  Invalidate(FALSE);
}

void CMarqSignal::RecalcItems() {
  if (GetModeData() != nullptr) CMarquee::RecalcItems();
}

void CMarqSignal::ApplySpeedSetting() {
  CSignalModeData* data = GetModeData();
  if (data == nullptr) return;
  const int speed = CMarqueeData::SpeedOfOption(data->GetSpeed());
  // A negative speed leaves the strip's present speed as it is.
  if (speed >= 0) m_data.SetSpeed(speed);
  const int size = data->GetFontSize();
  m_data.SetFontSize(size > 0 ? size : CFontMgr2::GetUserDefaultSize());
}

std::unique_ptr<CMarqueeItem> CMarqSignal::NewItem() { return std::make_unique<CMarqSignalItem>(); }

std::unique_ptr<CMarqueeItem> CMarqSignal::NextItem() {
  auto item = std::make_unique<CMarqSignalItem>();
  CSignalItem signal;
  m_buffer.FillMarqueeItems({&signal});
  CDC dc;
  CFont* font = GetItemFont(0);
  CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
  // SetSignal copies the signal, so the local may go out of scope. The DC is needed only for
  // measuring text, and its former font is put back before it is destroyed.
  item->SetSignal(&signal, &dc, GetItemFontRef(0), GetItemFontRef(1));
  if (font != nullptr) dc.SelectObject(old);
  return item;
}

BOOL CMarqSignal::LoadItems(ItemArray& items) {
  DeleteItems(items);
  items.clear();
  // The strip starts with a single item and grows by one at each append, so each signal is fetched
  // only when it is about to be needed.
  items.push_back(NextItem());
  return TRUE;
}

void CMarqSignal::AppendItems(ItemArray& items) { items.push_back(NextItem()); }

void CMarqSignal::OnBackgroundMenu(CWnd* parent, int x, int y) {
  if (parent != nullptr)
    parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parent->GetSafeHwnd()), MAKELPARAM(x, y));
}

void CMarqSignal::OnLButtonDown(UINT flags, CPoint point) {
  const int code = HitTest(point.x, point.y);
  // The last decimal digit of the hit code tells the part; only the stock's name leads to the
  // pane. Returning without the base call means no press or drag starts and the mouse is not
  // captured.
  const auto* item = code % 10 == CMarqSignalItem::kHitName ? dynamic_cast<const CMarqSignalItem*>(GetItemOfCode(code)) : nullptr;
  if (item != nullptr && GetPane() != nullptr) {
    GetPane()->SyncSymbol(item->GetSignal().SymbolKey);
    return;
  }
  CMarquee::OnLButtonDown(flags, point);
}

void CMarqSignal::OnLButtonDblClk(UINT flags, CPoint point) {
  const int code = HitTest(point.x, point.y);
  const auto* item = code % 10 == CMarqSignalItem::kHitName ? dynamic_cast<const CMarqSignalItem*>(GetItemOfCode(code)) : nullptr;
  if (item != nullptr && GetPane() != nullptr) {
    GetPane()->PostFunction(kDoubleClickFunction, item->GetSignal().SymbolKey);
    return;
  }
  // Windows sends the second press of a double click as this message alone, so outside a name it
  // is handled as a plain press and a drag can still begin.
  CMarquee::OnLButtonDown(flags, point);
}
