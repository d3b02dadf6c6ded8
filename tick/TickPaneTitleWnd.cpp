// The tick pane's title bar and group line: what they show of the bound symbol, where they lie, and what the
// mouse does on the group line.
#include <algorithm>
#include <string>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/ConfigXmlMgr.h"
#include "config/QuoteStatusCaption.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQSymbolGroups.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneTitle.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTitleColors.h"

namespace {

constexpr UINT kTickTitleTextFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// Black stands in for the colour when the window has no colour set.
COLORREF TitleColor(const CColorSet* colours, int index) {
  return colours != nullptr ? colours->GetColor(index) : RGB(0, 0, 0);
}

// The group line's text height: the larger of "國" in the smaller text font and "0" in the smaller digit font,
// times 108/100, plus 2.
int GroupTextHeight(CTickModeData* data) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int height = 0;
  if (CFontRef text = data->GetSmallerFontRef(0)) height = std::max(height, text->CalcTextSizeCached(&dc, "國").cy);
  if (CFontRef digit = data->GetSmallerFontRef(1)) height = std::max(height, digit->CalcTextSizeCached(&dc, "0").cy);
  // Multiplies before the whole-number division: a height of 16 gives 1728 / 100 = 17, plus 2 is
  // 19. Without either font the result is just the extra.
  return height * kTickTitleScale / 100 + kTickTitleExtra;
}

}  // namespace

CRect CTickPaneWnd::CalcTitleRect() const {
  CRect client;
  GetClientRect(&client);
  CRect title = client;
  // A client area lower than the title cuts it. The rectangle can thus be empty, which its users
  // test for before they draw or measure.
  title.bottom = std::min(client.bottom, client.top + GetTitleHeight());
  const CTickModeData* data = GetTickModeData();
  // Layouts 3 and 4 keep the right column for place 1: the title spans the chart column only.
  if (data != nullptr && (data->GetLayout() == 3 || data->GetLayout() == 4))
    title.right = client.left + client.Width() / 2;
  return title;
}

void CTickPaneWnd::RebuildGroupInfo() {
  CTickModeData* data = GetTickModeData();
  // Done even when the group line is switched off or there is no key, so the groups of the symbol
  // before never stay on.
  m_groups->Reset(m_key != nullptr ? m_key->GetAttr().GetExchID() : 0);
  if (data != nullptr && data->GetShowGroupInfo() && m_key != nullptr) {
    char* records = nullptr;
    int count = 0;
    if (HQFindSymbolGroup(m_key->GetSymbolID(), std::string(), std::string(), &records, &count)) {
      m_groups->AddRecords(records, count);
      // The record block is the caller's to free after a successful call. AddRecords has copied
      // the texts into strings, so nothing points into it any more.
      delete[] records;
    }
  }
  // Runs whether or not groups were found, because the line can appear or vanish with the new list
  // and so change the room left for the children.
  if (GetSafeHwnd() != nullptr && data != nullptr) LayoutChildren(data->GetLayout());
}

int CTickPaneWnd::GetGroupLineHeight() const {
  if (m_groupBand.IsRectEmpty()) return 0;
  // The band starts 4 below the title and is 4 higher than its text, so with the 2 added here a
  // text height of 19 gives 29. The band must have been laid out before.
  return m_groupBand.bottom - CalcTitleRect().bottom + 2;
}

// Sets the rectangles that DrawGroupLine paints and the mouse code tests, so it has to run again
// when the title, the fonts or the groups change.
void CTickPaneWnd::LayoutGroupLine(const CRect& title) {
  CTickModeData* data = GetTickModeData();
  m_groupBand = CRect();
  m_groupButton = CRect();
  if (m_key == nullptr || data == nullptr || !data->GetShowGroupInfo() || m_groups->IsEmpty()) {
    // Emptied, so that HitTestGroup cannot hit a group that is no longer on show.
    for (TickGroupEntry& entry : m_groups->Entries()) entry.rect = CRect();
    return;
  }
  const int h = GroupTextHeight(data);
  m_groupBand = CRect(title.left + 2, title.bottom + 4, title.right - 2, title.bottom + 4 + h + 4);
  m_groupButton = CRect(title.left + kTickGroupButtonOffset, m_groupBand.top + kTickGroupButtonOffset,
                        title.left + kTickGroupButtonOffset + kTickGroupButtonSize,
                        m_groupBand.top + kTickGroupButtonOffset + kTickGroupButtonSize);
  const CRect text(m_groupBand.left + 21, m_groupBand.top + 2, m_groupBand.right - 6, m_groupBand.bottom - 1);
  auto& entries = m_groups->Entries();
  // A single entry without a code stands for the placeholder text and takes the whole text area;
  // HitTestGroup passes over it.
  if (entries.size() == 1 && entries[0].code.empty()) {
    entries[0].rect = text;
    return;
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFontRef font = data->GetSmallerFontRef(0);
  // Groups stand one full-width character apart.
  const int gap = font ? font->CalcTextSizeCached(&dc, "國").cx : 0;
  int x = text.left + 2;
  for (TickGroupEntry& entry : entries) {
    if (entry.subs.empty()) continue;  // keeps its previous rectangle
    // No room is left: the entry gets an empty rectangle, which is neither drawn nor hit.
    if (x >= text.right) {
      entry.rect = CRect();
      entry.hover = false;
      continue;
    }
    // Only the first sub-group's name stands for the entry on the line; the others are reached
    // through the menu.
    const int width = font ? font->CalcTextSize(&dc, entry.subs.front().name).cx : 0;
    entry.rect = CRect(x, text.top, x + width, text.bottom);
    // The entry that crosses the edge is cut there. With the edge at 300, a start of 250 and a
    // width of 80 it ends at 300 instead of 330, and x moves to 300 or beyond, so the later ones
    // with sub-groups get no place.
    if (entry.rect.right > text.right) {
      entry.rect.right = text.right;
      entry.hover = false;
    }
    x = entry.rect.right + gap;
  }
}

// Paints from back to front and from left to right: background, symbol with its highlight, alert
// mark, state mark, then the values. The colour and background mode it sets are put back at the
// end, as the caller goes on using the DC.
void CTickPaneWnd::DrawTitle(CDC* dc) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || !data->GetShowTitle()) return;
  const CRect title = CalcTitleRect();
  if (title.IsRectEmpty()) return;
  CColorSet* colours = GetWndColorSet(this);
  dc->FillSolidRect(title, TitleColor(colours, kTickTitleBackColor));
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->SetTextColor(TitleColor(colours, kTickTitleTextColor));
  CFontRef font = data->GetLargerFontRef(0);
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  // Laid out again on every drawing, so the rectangles the mouse is tested against are the ones on
  // screen.
  LayoutTitleMarks();
  CRect text = title;
  text.left = m_symbolRect.IsRectEmpty() ? title.left + 2 : m_symbolRect.left;
  const std::string symbol = m_key != nullptr ? m_key->GetSymbolID() : data->GetSymbol();
  const COLORREF symbolColor = colours != nullptr ? GetSymbolColor(symbol, colours) : RGB(255, 255, 255);
  // While hovered, a one-pixel line runs under the symbol text.
  auto underline = [&](COLORREF colour) {
    if (!m_titleHover || m_symbolRect.IsRectEmpty()) return;
    CPen pen(PS_SOLID, 1, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    // The symbol's rectangle ends one pixel below the title, so the smaller bottom counts: with
    // the title ending at 24 the line lies at 22.
    const int y = std::min(title.bottom, m_symbolRect.bottom) - 2;
    dc->MoveTo(m_symbolRect.left, y);
    dc->LineTo(m_symbolRect.right, y);
    dc->SelectObject(oldPen);
  };
  // Without a key there are no fields to read, so the title is the symbol alone.
  if (m_key == nullptr) {
    dc->SetTextColor(symbolColor);
    dc->DrawText(symbol, text, kTickTitleTextFormat);
    underline(symbolColor);
  } else {
    const std::string display = GetTitleDisplayText();
    CRect back(text.left, title.top, m_symbolRect.right, title.bottom);
    // The trading state's highlight behind the symbol.
    const int state = m_key->GetField(kFieldStatus);
    // -1 means no highlight; other states keep the title's background.
    const int highlight = state == 51 ? kTickState51Color : state == 50 ? kTickState50Color
                          : state == 55 ? kTickState55Color : -1;
    if (highlight >= 0) dc->FillSolidRect(back, TitleColor(colours, highlight));
    dc->SetTextColor(symbolColor);
    dc->DrawText(display, text, kTickTitleTextFormat);
    underline(symbolColor);
    if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && !m_alertMark.IsRectEmpty())
      alerts->DrawMark(GetSafeHwnd(), *dc, symbol, m_alertMark);
    // The trading-state mark: the state's caption on its fill, in a font 2 pixels lower.
    std::string caption;
    COLORREF captionText = 0, captionFill = 0;
    if (!m_stateMark.IsRectEmpty() && colours != nullptr &&
        GetQuoteStatusCaptionColors(static_cast<char>(state), static_cast<char>(m_key->GetField(kFieldPhase)),
                                    caption, captionText, captionFill, colours)) {
      dc->FillSolidRect(m_stateMark, captionFill);
      CFont small;
      LOGFONT lf{};
      if (font) font->GetFont().GetLogFont(&lf);
      // The height is negative when it counts the characters and positive when it counts the cell,
      // so a smaller font means a step towards zero from either side: -16 becomes -14 and 16
      // becomes 14. The positive side stops at 1, since 0 would ask for a default height.
      lf.lfHeight = lf.lfHeight < 0 ? lf.lfHeight + 2 : std::max(1, static_cast<int>(lf.lfHeight) - 2);
      // If the font cannot be made, before stays null and the caption is drawn in the title's
      // font.
      CFont* before = small.CreateFontIndirect(&lf) ? dc->SelectObject(&small) : nullptr;
      dc->SetTextColor(captionText);
      CRect mark = m_stateMark;
      dc->DrawText(caption, mark, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      // The small font ends with this block and must not be selected in the DC by then.
      if (before != nullptr) dc->SelectObject(before);
    }
    text.left = GetTitleValuesLeft();

    // The quote values: chosen by priority while they fit, drawn in field order.
    CFontRef digits = data->GetLargerFontRef(1);
    if (digits) dc->SelectObject(&digits->GetFont());
    // Measured in the digit font, as ChooseTitleValues does, because each width it returns
    // includes one such space.
    const int space = dc->GetTextExtent(" ").cx;
    using Value = TitleValue;
    std::vector<Value> chosen = ChooseTitleValues(dc, title.right - text.left);
    const int reference = m_key->GetField(kFieldReference);
    const int change = m_key->GetField(kFieldChange);
    // Priority has settled which values get room; this order settles where they stand. A value
    // that was not chosen is passed over and leaves no gap.
    for (int field : kTickTitleFieldOrder) {
      auto it = std::find_if(chosen.begin(), chosen.end(), [&](const Value& v) { return v.field == field; });
      if (it == chosen.end()) continue;
      const int value = m_key->GetField(field);
      int color = kTickTitleTextColor;
      int back = -1;
      // Tested before the field's own rules, so a value that is not there is never coloured as up,
      // down or at a limit.
      if (it->text == "--") {
        color = kTickValueEvenColor;
      } else if (field == kFieldLast) {
        // The limits are tested before the reference price, because a price at its limit would
        // otherwise just count as up or down and lose its fill.
        if (value == m_key->GetField(kFieldLimitUp)) {
          color = kTickLimitUpTextColor;
          back = kTickLimitUpBackColor;
        } else if (value == m_key->GetField(kFieldLimitDown)) {
          color = kTickLimitDownTextColor;
          back = kTickLimitDownBackColor;
        } else if (reference != kMissingInt) {
          // With a reference of 100, 103 is up, 98 is down and 100 is even. Without a reference
          // the plain title colour stays.
          color = value > reference ? kTickValueUpColor : value < reference ? kTickValueDownColor : kTickValueEvenColor;
        }
      } else if (field == kFieldChange || field == kFieldChange + 1) {
        // The change and the field numbered right after it both take their colour from the sign of
        // the change.
        color = change > 0 ? kTickValueUpColor : change < 0 ? kTickValueDownColor : kTickValueEvenColor;
      } else if (field == kTickFieldTime) {
        color = TickTimeFieldColor(m_key->GetAttr().GetSymbolType(), LastTickDirection(*m_key),
                                   m_key->GetField(kTickFieldSide));
      }
      // The cell leaves out the trailing space, so a fill ends with the text: a width of 46 with a
      // space of 6 gives a cell of 40, and the next value starts 46 further on.
      CRect cell(text.left, title.top, text.left + it->width - space, title.bottom);
      if (back >= 0) dc->FillSolidRect(cell, TitleColor(colours, back));
      dc->SetTextColor(TitleColor(colours, color));
      dc->DrawText(it->text, cell, kTickTitleTextFormat);
      text.left += it->width;
    }
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
}

void CTickPaneWnd::DrawGroupLine(CDC* dc) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || m_groupBand.IsRectEmpty()) return;
  CColorSet* colours = GetWndColorSet(this);
  CPen frame(PS_SOLID, 1, TitleColor(colours, kTickGroupFrameColor));
  CPen* oldPen = dc->SelectObject(&frame);
  // One-pixel outlines of the band and of the icon button, which holds a small list mark.
  auto outline = [dc](const CRect& r) {
    // A rectangle's right and bottom edges lie just outside it, hence the -1: one from 0 to 10 is
    // outlined on pixels 0 to 9. The fifth point closes the line.
    const CPoint corners[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                              {r.left, r.bottom - 1}, {r.left, r.top}};
    dc->Polyline(corners, 5);
  };
  outline(m_groupBand);
  outline(m_groupButton);
  for (int line = 0; line < 3; ++line) {
    const int y = m_groupButton.top + 3 + line * 3;
    dc->MoveTo(m_groupButton.left + 3, y);
    dc->LineTo(m_groupButton.right - 3, y);
  }
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF textColor = TitleColor(colours, kTickGroupTextColor);
  const COLORREF oldText = dc->SetTextColor(textColor);
  CFontRef font = data->GetSmallerFontRef(0);
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  CPen underline(PS_SOLID, 1, textColor);
  // Takes the frame pen's place for the hover lines. Both pens are local, and selecting oldPen at
  // the end takes the last one out of the DC before they go.
  dc->SelectObject(&underline);
  for (const TickGroupEntry& entry : m_groups->Entries()) {
    if (entry.rect.IsRectEmpty()) continue;
    const std::string text = entry.code.empty() || entry.subs.empty() ? LoadString(kTickGroupPlaceholderText)
                                                                      : entry.subs.front().name;
    CRect cell = entry.rect;
    // Keeps the lowest pixel row out of the fill and the text; the hover line is drawn there.
    cell.bottom -= 1;
    dc->FillSolidRect(cell, TitleColor(colours, kTickTitleBackColor));
    dc->DrawText(text, cell, kTickTitleTextFormat | DT_END_ELLIPSIS);
    if (entry.hover) {
      dc->MoveTo(cell.left, cell.bottom);
      dc->LineTo(cell.right, cell.bottom);
    }
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  dc->SelectObject(oldPen);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
}

// Finds the group under the point and also brings the hover of the entries up to date. The loop
// goes on after a hit, so the entry left behind loses its hover in the same pass. On FALSE the two
// strings are left as they were.
BOOL CTickPaneWnd::HitTestGroup(CPoint point, std::string& group, std::string& sub) {
  BOOL found = FALSE;
  for (TickGroupEntry& entry : m_groups->Entries()) {
    if (entry.code.empty()) continue;
    const bool over = !found && entry.rect.PtInRect(point) != FALSE;
    if (over) {
      group = TickGroupCode(entry.code);
      // The sub-group whose name the line shows, so a click opens what the user sees.
      sub = entry.subs.empty() ? std::string() : entry.subs.front().code;
      found = TRUE;
    }
    // Only an entry whose hover changed is repainted, so moving within one group costs no drawing.
    if (over != entry.hover) {
      entry.hover = over;
      if (GetSafeHwnd() != nullptr) InvalidateRect(&entry.rect);
    }
  }
  return found;
}

// Returns the address, or an empty text when a code is missing, no address pattern is set or the
// pattern cannot be filled. The address is returned even when no routing frame is there to open
// it.
std::string CTickPaneWnd::OpenGroupPage(const std::string& group, const std::string& sub) {
  if (group.empty() || sub.empty()) return std::string();
  std::string pattern;
  if (!ConfigXmlMgr().GetUrlItem(kTickGroupUrlItem, pattern)) return std::string();
  // Feed-supplied codes go in as encoded text, never as part of a format.
  const std::string address = FillWebAddress(pattern, {group, sub});
  if (address.empty()) return address;
  if (CPageViewWnd::IRoutingFrame* frame = CPageViewWnd::GetRoutingFrame(this)) frame->OpenPageURL(address);
  return address;
}

void CTickPaneWnd::TrackGroupMenu() {
  const auto& entries = m_groups->Entries();
  // No menu for an empty list, for the placeholder entry or while the button has no place.
  if (entries.empty() || (entries.size() == 1 && entries[0].code.empty()) || m_groupButton.IsRectEmpty()) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  for (const CTickGroupList::MenuItem& item : m_groups->BuildMenu()) menu.AppendMenu(MF_STRING, item.id, item.text);
  CPoint corner(m_groupButton.right, m_groupButton.bottom);
  // The menu wants screen coordinates, while the button's rectangle is in the window's own.
  ClientToScreen(GetSafeHwnd(), &corner);
  // With TPM_RETURNCMD the choice comes back as the result instead of as a command message.
  // Closing the menu gives 0, which FindMenuCommand refuses.
  const UINT id = menu.TrackPopupMenu(TPM_RETURNCMD, corner.x, corner.y, this);
  std::string group, sub;
  if (m_groups->FindMenuCommand(id, group, sub)) OpenGroupPage(group, sub);
}

void CTickPaneWnd::OnMouseMove(UINT flags, CPoint point) {
  TrackTitleHover(point);
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->OnMouseMove(GetSafeHwnd(), point);
  std::string group, sub;
  // Called for the hover alone; the codes it finds are not used here.
  HitTestGroup(point, group, sub);
  CPaneWnd::OnMouseMove(flags, point);
}

void CTickPaneWnd::OnTitleMouseLeave() {
  // Told before m_titleHover is cleared, because the old value says whether the hover changes.
  UpdateEditBarHover(FALSE, m_titleHover);
  if (m_titleHover) {
    m_titleHover = FALSE;
    if (GetSafeHwnd() != nullptr) {
      CRect rect = m_symbolRect;
      rect.bottom += 1;
      InvalidateRect(&rect);
    }
  }
  std::string group, sub;
  // A point outside the window hits no group, so this takes the hover off the entry that had it.
  HitTestGroup(CPoint(-1, -1), group, sub);
  if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr(); alerts != nullptr && GetSafeHwnd() != nullptr)
    alerts->OnMouseLeave(GetSafeHwnd());
}

// The places are tried in a set order, and the first one hit uses up the click: alert mark,
// symbol, icon button, group. Only a click on none of them goes on to the base class.
void CTickPaneWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (!m_alertMark.IsRectEmpty() && m_alertMark.PtInRect(point)) {
    if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
    if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnClick(GetSafeHwnd(), point);
    return;
  }
  if (m_key != nullptr && m_symbolRect.PtInRect(point)) {
    // The symbol goes to the linked panes of the page.
    SyncSymbol(m_key->GetSymbolID());
    return;
  }
  if (m_groupButton.PtInRect(point)) {
    TrackGroupMenu();
    return;
  }
  std::string group, sub;
  if (HitTestGroup(point, group, sub)) {
    OpenGroupPage(group, sub);
    return;
  }
  CPaneWnd::OnLButtonDown(flags, point);
}

void CTickPaneWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  // Only the symbol text has a double click of its own; without a key there is nothing to open.
  if (m_key == nullptr || !m_symbolRect.PtInRect(point)) {
    CPaneWnd::OnLButtonDblClk(flags, point);
    return;
  }
  // Copied once for both calls, so the second does not read m_key again after the sync.
  const std::string symbol = m_key->GetSymbolID();
  SyncSymbol(symbol, std::string(), TRUE);
  // Posted only from a page with more than one pane; on a page of one the double click just syncs.
  if (IsOnPageOfSeveralPanes()) PostFunction(kTickOpenSymbolFunction, MakeLinkKey(symbol, GetListID(), FALSE));
}

BOOL CTickPaneWnd::IsOnPageOfSeveralPanes() const {
  CPaneFrame* frame = GetPaneFrame();
  CPageData* page = frame != nullptr ? frame->GetPageData() : nullptr;
  // A pane without a frame or a page counts as standing alone.
  return page != nullptr && page->GetPaneCount() > 1;
}

// Needs the digit font already selected in the DC, because the widths are measured with it.
// DrawTitle and GetTitleValues both see to that, and both pass the room from GetTitleValuesLeft to
// the title's right edge.
std::vector<CTickPaneWnd::TitleValue> CTickPaneWnd::ChooseTitleValues(CDC* dc, int room) const {
  std::vector<TitleValue> chosen;
  if (m_key == nullptr) return chosen;
  const int space = dc->GetTextExtent(" ").cx;
  for (int field : kTickTitleFieldPriority) {
    std::string value;
    const int number = m_key->GetFieldString(field, value, 0);
    // A missing value, a zero and an empty text all become "--", which still takes up room like
    // any other value.
    if (number == kMissingInt || number == 0 || value.empty()) value = "--";
    // Zero has become "--" above, so a number that is not positive here is negative.
    if (field == kFieldChange && value != "--") value = (number > 0 ? "▲" : "▼") + value;
    const int width = dc->GetTextExtent(value).cx + space;
    // Stops at the first value that does not fit, so a less important one never takes its place.
    // With a room of 100 and widths of 40, 70 and 20 only the first is chosen, though the third
    // would fit in the 60 left.
    if (width > room) break;
    room -= width;
    chosen.push_back({field, value, width});
  }
  return chosen;
}

// Relies on the rectangles from the last LayoutTitleMarks, so that has to run first, as it does in
// DrawTitle.
int CTickPaneWnd::GetTitleValuesLeft() const {
  if (!m_stateMark.IsRectEmpty()) return m_stateMark.right + kTickTitleMarkGap;
  return GetTitleSymbolRight() + kTickTitleMarkGap;
}

// Gives the values DrawTitle would choose, without painting: same font, same room. It is empty
// whenever the title is not shown or has no key.
std::vector<CTickPaneWnd::TitleValue> CTickPaneWnd::GetTitleValues() const {
  CTickModeData* data = GetTickModeData();
  const CRect title = CalcTitleRect();
  if (data == nullptr || !data->GetShowTitle() || title.IsRectEmpty() || m_key == nullptr) return {};
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFontRef digits = data->GetLargerFontRef(1);
  CFont* oldFont = digits ? dc.SelectObject(&digits->GetFont()) : nullptr;
  std::vector<TitleValue> chosen = ChooseTitleValues(&dc, title.right - GetTitleValuesLeft());
  if (oldFont != nullptr) dc.SelectObject(oldFont);
  return chosen;
}

void CTickPaneWnd::InvalidateTitle() {
  // Counts each request, also one made before the window exists.
  ++m_titleRepaints;
  if (GetSafeHwnd() == nullptr) return;
  CRect title = CalcTitleRect();
  // The bar in the title paints itself: the values right of the symbol are what changed.
  if (m_editBarInTitle && !m_symbolRect.IsRectEmpty()) title.left = std::max(title.left, m_symbolRect.right);
  InvalidateRect(&title);
}

// Reads the fields in the order of kTickTitleWatchedFields, so two snapshots of a key can be
// compared place by place. The two tick indexes show new trades and minutes even when every field
// has stayed the same. Without a key the field list stays empty.
CTickPaneWnd::TitleSnapshot CTickPaneWnd::TakeTitleSnapshot() const {
  TitleSnapshot snapshot;
  if (m_key == nullptr) return snapshot;
  for (int field : kTickTitleWatchedFields) snapshot.fields.push_back(m_key->GetField(field));
  snapshot.ticks = m_key->GetTickCurrentIndex(kTickFreqTrade);
  snapshot.minutes = m_key->GetTickCurrentIndex(kTickFreqMinute);
  return snapshot;
}
