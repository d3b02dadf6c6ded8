#include "news/MarqNews.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "data/NewsArray.h"
#include "data/NewsSymbolLinks.h"
#include "news/MarqNewsItem.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneWnd.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Messages.h"

CNewsPaneWnd* CMarqNews::GetPane() const { return dynamic_cast<CNewsPaneWnd*>(GetParent()); }

CNewsModeData* CMarqNews::GetNewsModeData() const {
  CNewsPaneWnd* pane = GetPane();
  return pane != nullptr ? pane->GetNewsModeData() : nullptr;
}

const CNewsArray* CMarqNews::GetPaneNews() const {
  CNewsPaneWnd* pane = GetPane();
  return pane != nullptr ? pane->GetNewsArray() : nullptr;
}

void CMarqNews::AddNews(const CNewsArray* list) { m_buffer.AddNews(list); }

void CMarqNews::SetNews(const CNewsArray* list) {
  m_buffer.Reset();
  m_buffer.AddNews(list);
}

void CMarqNews::Reset() {
  m_buffer.Reset();
  ClearItems();
}

void CMarqNews::ApplySpeedSetting(const CNewsModeData* data) {
  if (data == nullptr) data = GetNewsModeData();
  if (data == nullptr) return;
  const int speed = CMarqueeData::SpeedOfOption(data->GetSpeed());
  if (speed >= 0) m_data.SetSpeed(speed);
  const int size = data->GetFontSize();
  m_data.SetFontSize(size > 0 ? size : CFontMgr2::GetUserDefaultSize());
}

void CMarqNews::RecalcItems() {
  if (GetNewsModeData() != nullptr) CMarquee::RecalcItems();
}

std::unique_ptr<CMarqueeItem> CMarqNews::NewItem() { return std::make_unique<CMarqNewsItem>(); }

std::unique_ptr<CMarqueeItem> CMarqNews::NextItem() {
  NewsItem news;
  if (!m_buffer.GetNext(&news, GetPaneNews())) return nullptr;
  auto item = std::make_unique<CMarqNewsItem>();
  CDC dc;
  CFont* font = GetItemFont(0);
  CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
  item->SetNews(news, &dc, GetItemFontRef(0));
  if (font != nullptr) dc.SelectObject(old);
  return item;
}

// A buffer that never got headlines keeps the strip empty; the next tick asks again.
BOOL CMarqNews::LoadItems(ItemArray& items) {
  if (m_buffer.GetQueueCount() <= 0) return FALSE;
  std::unique_ptr<CMarqueeItem> item = NextItem();
  if (!item) return FALSE;
  DeleteItems(items);
  items.clear();
  items.push_back(std::move(item));
  return TRUE;
}

void CMarqNews::AppendItems(ItemArray& items) {
  if (m_buffer.GetRecentCount() <= 0) return;
  if (std::unique_ptr<CMarqueeItem> item = NextItem()) items.push_back(std::move(item));
}

void CMarqNews::OnBackgroundMenu(CWnd* parent, int x, int y) {
  if (parent != nullptr) parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(parent->GetSafeHwnd()),
                                             MAKELPARAM(x, y));
}

CModeData* CMarqNews::GetFontSettings() const { return GetNewsModeData(); }

// The tip shows the whole headline over the headline.
BOOL CMarqNews::IsTipKind(int kind) const { return kind == CMarqNewsItem::kHitHeadline; }

void CMarqNews::OnSize(UINT type, int cx, int cy) {
  CMarquee::OnSize(type, cx, cy);
  for (int g = 0; g < m_groupCount && g < kMarqueeMaxGroups; ++g) MeasureGroup(g);
}

// A click on an item's time or headline (also at the end of a drag released over one) opens its story.
void CMarqNews::OnLButtonUp(UINT flags, CPoint point) {
  const int code = HitTest(point.x, point.y);
  if (code > 0) {
    if (const auto* item = dynamic_cast<const CMarqNewsItem*>(GetItemOfCode(code))) {
      const HQNewsHeadline record = item->GetRecord();
      if (CNewsPaneWnd* pane = GetPane()) pane->ShowRecordInNewsBar(record, BuildNewsSymbolLinks(item->GetSymbols()));
    }
  }
  CMarquee::OnLButtonUp(flags, point);
}
