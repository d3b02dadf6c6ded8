/*
 * Shows the names held in the symbol's text pages: it subscribes the pages, cuts each page's bytes
 * into names and draws them down the window. A symbol change or a symbol notification runs
 * AddFixPages and then LoadPages, while a quote or page notification only reads again. Both steps
 * take their ids from GetPageIds, and LoadPages leaves its result in m_pages, which is all that
 * painting reads. Painting therefore never touches the key's pages, and an empty m_pages simply
 * draws no names.
 */
#include "tick/TickSymbolInfoWnd.h"

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"

namespace symbolinfo {

constexpr int kColorBack = 20;
constexpr int kColorText = 21;
// DT_NOPREFIX keeps an '&' in a name as a character instead of an underline mark.
constexpr UINT kNameFormat = DT_LEFT | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX;
// Big5 gives a byte from here on the lead of a double-byte character.
constexpr unsigned char kBig5LeadFirst = 0x81;

}  // namespace symbolinfo

// Example: if byte 18 is a lead byte, the first cell takes bytes 0 to 17 and the second starts at
// 18, so it needs 37 bytes in all. The cut must come before the conversion, because cells are
// counted in Big5 bytes and not in UTF-8 ones. Cells the text does not reach stay empty.
std::array<std::string, CTickSymbolInfoWnd::kNameCells> CTickSymbolInfoWnd::CutNames(const std::string& pageBytes) {
  std::array<std::string, kNameCells> names;
  size_t start = 0;
  for (size_t cell = 0; cell < kNameCells && pageBytes.size() - start >= kCellBytes; ++cell) {
    size_t end = start;
    while (end < start + kCellBytes) {
      const size_t step = static_cast<unsigned char>(pageBytes[end]) >= symbolinfo::kBig5LeadFirst ? 2 : 1;
      if (end + step > start + kCellBytes) break;
      end += step;
    }
    names[cell] = TrimSpaces(ToUtf8(std::string_view(pageBytes).substr(start, end - start), CodePage::Big5));
    start = end;
  }
  return names;
}

// An id of 0 or below means the key names no page, so the callers' loops do nothing and both still
// answer TRUE.
std::vector<int> CTickSymbolInfoWnd::GetPageIds() const {
  std::string attr;
  const int pageId = GetExtendAttrV1(kHqExtAttrFixPage, GetStockKey(), attr);
  if (pageId <= 0) return {};
  return {pageId};
}

BOOL CTickSymbolInfoWnd::AddFixPages() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  std::vector<int> added;
  for (int pageId : GetPageIds()) {
    CStockKey::FixPageAttr attr;
    if (!key->GetFixPageAttr(pageId, attr) || attr.kind != kPageKind) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickSymbolInfoWnd::AddFixPages(): page %d is not a text page", pageId);
      // Only pages for which AddFixPage answered TRUE in this call are removed.
      for (int done : added) key->RemoveFixPage(done);
      return FALSE;
    }
    if (key->AddFixPage(pageId)) added.push_back(pageId);
  }
  return TRUE;
}

// All or nothing: m_pages is emptied first and again on a failure, so names of an earlier symbol
// or of half the pages never stay on show.
BOOL CTickSymbolInfoWnd::LoadPages() {
  m_pages.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return FALSE;
  for (int pageId : GetPageIds()) {
    PageInfo page;
    page.pageId = pageId;
    std::string bytes;
    if (!key->GetFixPageAttr(pageId, page.attr) || page.attr.kind != kPageKind ||
        key->ReadFixPageField(pageId, 0, page.attr.length, bytes) < kMinPageBytes) {
      m_pages.clear();
      return FALSE;
    }
    page.names = CutNames(bytes);
    m_pages.push_back(std::move(page));
  }
  return TRUE;
}

void CTickSymbolInfoWnd::OnSymbolChanged() {
  AddFixPages();
  LoadPages();
  Invalidate();
}

void CTickSymbolInfoWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0) return;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      // The symbol's page ids may differ after these notices, so the pages are asked for before
      // they are read.
      AddFixPages();
      [[fallthrough]];
    case HQ_NOTIFY_QUOTE:
    case HQ_NOTIFY_INFO_DATA:
    case HQ_NOTIFY_FIX_PAGE:
      LoadPages();
      Invalidate();
      break;
    default:
      break;
  }
}

void CTickSymbolInfoWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickSymbolInfoWnd::RedrawNow() {
  // The pages come back at the next symbol change or notification.
  m_pages.clear();
  Invalidate();
  UpdateWindow();
}

void CTickSymbolInfoWnd::DrawNames(CDC* dc, const CRect& client) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr) return;
  CFontRef font = data->GetFontRef(kFontText);
  if (font == nullptr) return;
  CRect room = client;
  room.DeflateRect(kInset, kInset);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(symbolinfo::kColorText));
  CFont* old = dc->SelectObject(&font->GetFont());
  for (const PageInfo& page : m_pages)
    for (int i = 0; i < page.nameCount && i < static_cast<int>(kNameCells); ++i) {
      // This leaves only the inner loop, but room stays used up, so the remaining pages stop here
      // as well.
      if (room.top >= room.bottom) break;
      CRect line = room;
      // DrawText returns the height it drew, so a name wrapped onto two lines pushes the next one
      // down by both.
      room.top += dc->DrawText(page.names[static_cast<size_t>(i)], line, symbolinfo::kNameFormat);
    }
  // The old font goes back while the local font reference still holds the selected one.
  dc->SelectObject(old);
}

void CTickSymbolInfoWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(clip, colours->GetColor(symbolinfo::kColorBack));
    if (IsPaneActive()) {
      DrawNames(target, client);
      DrawTabFrame(target, client);
    }
  });
}

// Draws straight into the given DC, after the base class, so that its background does not cover
// the names.
void CTickSymbolInfoWnd::DrawBackground(CDC* dc, int scale) {
  CTickNoToolChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || GetColorSet() == nullptr || !IsPaneActive()) return;
  CRect client;
  GetClientRect(&client);
  DrawNames(dc, client);
  DrawTabFrame(dc, client);
}

void CTickSymbolInfoWnd::OnMouseMove(UINT flags, CPoint point) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  CTickNoToolChildWnd::OnMouseMove(flags, point);
}
