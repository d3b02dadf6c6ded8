/*
 * Paints a one-line quote row and hosts an edit line at its right end. Key, colours and settings
 * are fetched from the parent through SearchWndHost whenever they are needed, and are null when
 * the parent is no IMiniTradeQuoteHost. OnSize fixes the room for the row; OnPaint fills the
 * ground and runs DrawRow, which moves x along by the width each DrawField call returns. Painting
 * also records what was drawn, and the recorded icon rectangle drives the tooltip. Two flags keep
 * text set by the parent apart from text typed by the user.
 */
#include "trade/minitrade/MiniQuoteSearchWnd.h"

#include <algorithm>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/QuoteStatusCaption.h"
#include "controls/StockValueFormat.h"
#include "ext/base/ExchAuthUtil.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/ToolTip.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "tick/PaneChildWnd.h"
#include "tick/TickModeData.h"
#include "trade/views/ViewGradient.h"

namespace {

// The row's geometry: a 2-pixel margin, the edit line 80 pixels wide, a field's gaps.
constexpr int kSearchTitleMargin = 2;
constexpr int kTitleEditWidth = 80;
constexpr int kSearchRowPad = 2;
constexpr int kSearchRowGap = 8;
// The fields the row reads.
constexpr int kClrEndOfDayMark = 546;
constexpr int kClrDelayMark = 545;
constexpr int kClrClosedMark = 547;
// The trading-state icon: square, 4 pixels into its field, the text 8 pixels after it.
constexpr int kStateIconInset = 4;
constexpr int kStateIconGap = 8;
// The change's triangle is as wide as the font size plus 2; 20 without settings.
constexpr int kChangeTriangleDefaultWidth = 20;
// The icon's tip: tool 1, wrapped at 500 pixels.
constexpr UINT kStateTipTool = 1;
constexpr int kStateTipWidth = 500;
// Symbol type 17 shows its bid as its last price.
constexpr int kSymbolTypeBidAsLast = 17;
// The trading states the mark names.
constexpr int kMqStateSuspended = 49;
constexpr int kMqStateWarning = 50;
constexpr int kMqStateAuction = 51;
constexpr int kMqStateTrial = 52;
constexpr int kMqStateNoCompare = 53;
// The colour set's indices the row draws with.
constexpr int kClrTitleText = 91;
constexpr int kClrEven = 27;
constexpr int kClrDown = 29;
constexpr int kClrLimitUpBack = 31;
constexpr int kClrLimitUpText = 347;
constexpr int kClrLimitDownBack = 33;
constexpr int kClrLimitDownText = 348;
constexpr int kClrWarnMark = 470;
constexpr int kClrTrialMark = 474;
constexpr int kClrAuctionBack = 471;
constexpr int kClrWarnBack = 468;
constexpr int kClrGradientTop = 435;
constexpr int kClrGradientBottom = 436;
// The settings' layout that draws the header on a plain ground.
constexpr int kPlainLayout = 1;
constexpr const char* kMissingText = "--";

// The detail window above the header answers for its key, settings and colours.
IMiniTradeQuoteHost* SearchWndHost(const CWnd* wnd) {
  return wnd->GetSafeHwnd() != nullptr ? dynamic_cast<IMiniTradeQuoteHost*>(wnd->GetParent()) : nullptr;
}

// Selects a settings' font for as long as it lives.
class SearchTitleFontScope {
 public:
  SearchTitleFontScope(CDC& dc, CTickModeData* data, int kind) : m_dc(dc) {
    if (data != nullptr) m_ref = data->GetFontRef(kind);
    if (m_ref != nullptr) m_old = dc.SelectObject(&m_ref->GetFont());
  }
  ~SearchTitleFontScope() {
    // The old font goes back before m_ref lets go of the selected one, since members are destroyed
    // after this body.
    if (m_ref != nullptr) m_dc.SelectObject(m_old);
  }
  SearchTitleFontScope(const SearchTitleFontScope&) = delete;
  SearchTitleFontScope& operator=(const SearchTitleFontScope&) = delete;

 private:
  CDC& m_dc;
  CFontRef m_ref;
  CFont* m_old = nullptr;
};

}  // namespace

CMiniQuoteSearchWnd::CMiniQuoteSearchWnd() = default;

CMiniQuoteSearchWnd::~CMiniQuoteSearchWnd() {
  // Done here so that this class's OnDestroy still runs and takes the tips down; from the base
  // destructor the override would no longer be reached.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMiniQuoteSearchWnd::CreateTitle(CWnd* parent, UINT id) {
  if (!Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id)) return FALSE;
  m_tips = std::make_unique<CToolTipCtrl>();
  // Failing tips do not fail the header: m_tips becomes null and creation goes on with the edit
  // line, whose result is the one returned.
  if (m_tips->Create(this)) {
    m_tips->SetMaxTipWidth(kStateTipWidth);
    m_tips->ModifyStyle(0, TTS_NOPREFIX);
    // Only the icon has a tip: its caption of the state fields.
    m_tips->SetHitTest([this](CPoint point, CRect* toolRect) {
      // m_iconRect is read at the time of the query, so the tip area follows the last painted
      // icon; -1 means no tool here.
      if (m_iconRect.IsRectEmpty() || !m_iconRect.PtInRect(point)) return -1;
      if (toolRect != nullptr) *toolRect = m_iconRect;
      return static_cast<int>(kStateTipTool);
    });
    m_tips->SetNeedTextHandler([this](UINT, CPoint) { return GetStateTipText(); }, kStateTipLimit);
  } else {
    m_tips.reset();
  }
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Edit;
  item.id = static_cast<int>(kMiniQuoteSearchEditId);
  item.rect = CRect(0, 0, kTitleEditWidth, 16);
  return m_edit.CreateFromTemplate(item, this);
}

CTickModeData* CMiniQuoteSearchWnd::GetModeData() const {
  IMiniTradeQuoteHost* host = SearchWndHost(this);
  return host != nullptr ? host->GetModeData() : nullptr;
}

CStockKey* CMiniQuoteSearchWnd::GetStockKey() const {
  IMiniTradeQuoteHost* host = SearchWndHost(this);
  return host != nullptr ? host->GetStockKey() : nullptr;
}

CColorSet* CMiniQuoteSearchWnd::GetColorSet() const {
  IMiniTradeQuoteHost* host = SearchWndHost(this);
  return host != nullptr ? host->GetColorSet() : nullptr;
}

void CMiniQuoteSearchWnd::OnQuoteNotify(int kind, int concerned) {
  if (concerned != 0 && kind >= 1 && kind <= 6 && GetSafeHwnd() != nullptr && IsWindowVisible()) Invalidate();
}

int CMiniQuoteSearchWnd::GetFieldText(UINT field, std::string& text) const {
  text.clear();
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return kMissingInt;
  switch (field) {
    case kFieldName:
      text = GetSymbolDisplayName(key->GetSymbolID(), std::string(), FALSE, FALSE);
      // A display name that is empty or merely repeats the symbol ID gives way to the text of the
      // symbol ID field, if there is one. A name has no number, so the missing marker is returned.
      if (text.empty() || text == key->GetSymbolID()) {
        std::string code;
        key->GetFieldString(kFieldSymbolID, code, 0);
        if (!code.empty()) text = code;
      }
      return kMissingInt;
    case kFieldLast: {
      // The bid's number is also what the caller gets, so for this type DrawField compares the bid
      // with the limits and the reference.
      const int source = key->GetAttr().GetSymbolType() == kSymbolTypeBidAsLast ? kFieldBid : kFieldLast;
      const int value = key->GetFieldString(source, text, 0);
      // A price of 0 counts as no price and shows as "--", whereas a change or volume of 0 below
      // is a real value and keeps its text.
      if (IsMissingOrZero(value)) text = kMissingText;
      return value;
    }
    case kFieldChange:
    case kFieldChangeRatio:
    case kFieldTotalVolume: {
      const int value = key->GetFieldString(static_cast<int>(field), text, 0);
      if (value == kMissingInt) text = kMissingText;
      return value;
    }
    default:
      return kMissingInt;
  }
}

void CMiniQuoteSearchWnd::SetSearchText(const std::string& text) {
  if (!m_editing && m_edit.GetSafeHwnd() != nullptr) {
    // Setting the text raises EN_CHANGE, which OnCommand would take for typing; it would then set
    // m_editing and block the next update from the parent.
    m_setting = true;
    m_edit.SetWindowText(text);
    m_setting = false;
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

std::string CMiniQuoteSearchWnd::GetSearchText() const {
  return m_edit.GetSafeHwnd() != nullptr ? m_edit.GetWindowText() : std::string();
}

BOOL CMiniQuoteSearchWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kMiniQuoteSearchEditId) {
    switch (HIWORD(wParam)) {
      case EN_CHANGE:
        // The user's typing stays the user's: the parent's symbol does not overwrite it meanwhile. The text
        // changes no symbol.
        if (!m_setting) m_editing = !TrimWhitespace(m_edit.GetWindowText()).empty();
        return TRUE;
      // Leaving the edit ends the typing even if text remains, so the next SetSearchText replaces
      // it.
      case EN_KILLFOCUS:
        m_editing = false;
        return TRUE;
      default:
        break;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

void CMiniQuoteSearchWnd::OnDestroy() {
  if (m_tips != nullptr) m_tips->Destroy();
  m_tips.reset();
  CWnd::OnDestroy();
}

void CMiniQuoteSearchWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) Layout(cx, cy);
}

void CMiniQuoteSearchWnd::Layout(int cx, int cy) {
  // In a window 300 by 24 the row first spans 2 to 298 across and 2 to 22 down. The edit then
  // takes 219 to 299 and the row's right edge moves back to 217. In a window too narrow for both,
  // the row's width becomes 0, not negative.
  m_drawRect = CRect(kSearchTitleMargin, kSearchTitleMargin, cx - kSearchTitleMargin, cy - kSearchTitleMargin);
  // OnSize can come during Create, before the edit exists; the row then keeps the full width.
  if (m_edit.GetSafeHwnd() == nullptr) return;
  const int right = cx - 1;
  m_edit.MoveWindow(CRect(right - kTitleEditWidth, m_drawRect.top + 1, right, std::max(m_drawRect.top + 2, cy - 4 - 1)), TRUE);
  m_drawRect.right = std::max<int>(m_drawRect.left, right - kTitleEditWidth - kSearchTitleMargin);
}

BOOL CMiniQuoteSearchWnd::IsHidden(UINT field) const {
  return std::find(m_hidden.begin(), m_hidden.end(), field) != m_hidden.end() ? TRUE : FALSE;
}

void CMiniQuoteSearchWnd::OnPaint(CDC& dc) {
  m_drawn.clear();
  m_mark.clear();
  m_triangle = 0;
  m_limitBox = 0;
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CTickModeData* data = GetModeData();
  if (data != nullptr && data->GetLayout() != kPlainLayout) {
    FillViewGradient(dc, client, colours->GetColor(kClrGradientTop), colours->GetColor(kClrGradientBottom));
  } else {
    dc.FillSolidRect(client, colours->GetColor(CLR_BACKGROUND));
  }
  // Without this the text would paint its own background over the gradient or a limit box.
  dc.SetBkMode(TRANSPARENT);
  DrawRow(dc, *colours);
}

void CMiniQuoteSearchWnd::DrawRow(CDC& dc, const CColorSet& colours) {
  CTickModeData* data = GetModeData();
  // DrawField dereferences the key and draws with fonts 0 and 1, so all are checked once here;
  // without them only the ground is painted.
  if (data == nullptr || data->GetFontRef(0) == nullptr || data->GetFontRef(1) == nullptr || GetStockKey() == nullptr)
    return;
  int x = m_drawRect.left;
  for (UINT field : kRowFields) {
    if (IsHidden(field)) continue;
    x += DrawField(dc, colours, field, x);
  }
}

int CMiniQuoteSearchWnd::DrawField(CDC& dc, const CColorSet& colours, UINT field, int x) {
  const CStockKey& key = *GetStockKey();
  std::string text;
  const int value = GetFieldText(field, text);
  COLORREF color = colours.GetColor(kClrTitleText);
  COLORREF box = 0;
  COLORREF back = 0;
  switch (field) {
    case kFieldLast: {
      color = colours.GetColor(kClrEven);
      const int reference = key.GetField(kFieldReference);
      if (IsMissingOrZero(value)) break;
      // The limits are tested before the reference, because a price at a limit would otherwise get
      // the plain rise or fall colour. With reference 100 and limits 110 and 90, a price of 110
      // gets the limit-up box, 103 CLR_UP, 97 kClrDown and 100 kClrEven.
      if (value == key.GetField(kFieldLimitUp)) {
        box = colours.GetColor(kClrLimitUpBack);
        color = colours.GetColor(kClrLimitUpText);
      } else if (value == key.GetField(kFieldLimitDown)) {
        box = colours.GetColor(kClrLimitDownBack);
        color = colours.GetColor(kClrLimitDownText);
      } else if (!IsMissingOrZero(reference)) {
        color = colours.GetColor(value > reference ? CLR_UP : value < reference ? kClrDown : kClrEven);
      }
      break;
    }
    case kFieldChange:
    case kFieldChangeRatio: {
      // Both fields take their colour from the sign of the change, so the percentage cannot differ
      // in colour from the change itself.
      const int change = key.GetField(kFieldChange);
      color = colours.GetColor(IsMissingOrZero(change) ? kClrEven : change > 0 ? CLR_UP : kClrDown);
      break;
    }
    case kFieldName: {
      const int state = key.GetField(kFieldStatus);
      if (state == kMqStateAuction) back = colours.GetColor(kClrAuctionBack);
      if (state == kMqStateWarning) back = colours.GetColor(kClrWarnBack);
      break;
    }
    default:
      break;
  }
  int iconWidth = 0;
  // The icon or triangle comes before the text and moves it right by its width; a zero or missing
  // change has no triangle.
  if (field == kFieldName) iconWidth = DrawStateIcon(dc, colours, key, x);
  if (field == kFieldChange && !IsMissingOrZero(value)) iconWidth = DrawChangeTriangle(dc, color, value > 0, x);
  x += iconWidth;
  // Stays selected to the end of the method, so DrawPriceMark measures and draws in the same font
  // as the price.
  SearchTitleFontScope font(dc, GetModeData(), field == kFieldName ? 0 : 1);
  const int width = text.empty() ? 0 : dc.GetTextExtent(text).cx;
  // A text 40 wide without an icon uses 40 + 2 + 8 = 50 pixels. A price mark 10 wide starts at 44
  // and adds 12, so the next field starts at 62, still 8 after the mark.
  const int used = iconWidth + width + kSearchRowPad + (text.empty() ? 0 : kSearchRowGap);
  // A value that does not fit in what is left of the row is not drawn.
  if (text.empty() || x + width + kSearchRowPad > m_drawRect.right) return iconWidth;
  CRect cell(x, m_drawRect.top, x + width + kSearchRowPad, m_drawRect.bottom);
  if (box != 0) {
    dc.FillSolidRect(cell, box);
    m_limitBox = box;
  } else if (back != 0) {
    dc.FillSolidRect(cell, back);
  }
  dc.SetTextColor(color);
  dc.DrawText(text, &cell, DT_SINGLELINE | DT_VCENTER);
  m_drawn.push_back({field, text, cell, color});
  int markWidth = 0;
  if (field == kFieldLast && !IsMissingOrZero(value)) markWidth = DrawPriceMark(dc, colours, key, cell.right + kSearchRowPad);
  if (field == kFieldTotalVolume) markWidth = DrawVolumeLabel(dc, key, cell.right);
  return used + markWidth;
}

int CMiniQuoteSearchWnd::DrawStateIcon(CDC& dc, const CColorSet& colours, const CStockKey& key, int x) {
  // Emptied first, so when there is no caption or no room the tip area goes away too.
  m_iconRect.SetRectEmpty();
  std::string caption;
  COLORREF text = 0;
  COLORREF fill = 0;
  const char state = static_cast<char>(key.GetField(kFieldStatus));
  const char state2 = static_cast<char>(key.GetField(kFieldPhase));
  if (!GetQuoteStatusCaptionColors(state, state2, caption, text, fill, &colours)) return 0;
  // In a row 20 high the icon is 18 square with 1 pixel above and below, and the method returns 4
  // + 18 + 8 = 30.
  const int size = std::max(0, m_drawRect.Height() - 2);
  const int top = m_drawRect.top + (m_drawRect.Height() - size) / 2;
  const CRect icon(x + kStateIconInset, top, x + kStateIconInset + size, top + size);
  if (size <= 0 || icon.right > m_drawRect.right) return 0;
  CDrawFunc::DrawContinuousTradeICON(&dc, icon, caption, text, fill);
  m_iconRect = icon;
  return kStateIconInset + size + kStateIconGap;
}

int CMiniQuoteSearchWnd::DrawChangeTriangle(CDC& dc, COLORREF color, bool up, int x) {
  CTickModeData* data = GetModeData();
  const int width = data != nullptr ? data->GetFontSize() + kSearchRowPad : kChangeTriangleDefaultWidth;
  const int rows = std::max(1, width / 2);
  if (x + width > m_drawRect.right) return 0;
  const int top = m_drawRect.top + (m_drawRect.Height() - rows) / 2;
  // Row by row from the apex: an upward triangle widens downwards, a downward one narrows.
  for (int row = 0; row < rows; ++row) {
    // With font size 12 the width is 14 and there are 7 rows. Upward, the inset runs from 6 to 0
    // and the rows widen from 2 to 14 pixels; downward it runs the other way.
    const int inset = up ? rows - 1 - row : row;
    dc.FillSolidRect(x + inset, top + row, std::max(1, width - 2 * inset), 1, color);
  }
  m_triangle = up ? 1 : -1;
  return width + kSearchRowPad;
}

std::string CMiniQuoteSearchWnd::GetStateTipText() const {
  const CStockKey* key = GetStockKey();
  std::string text;
  if (key == nullptr || m_iconRect.IsRectEmpty()) return text;
  // Read from the key again rather than kept from the paint, so the tip tells the state at the
  // moment it is asked for.
  GetQuoteStatusCaption(static_cast<char>(key->GetField(kFieldStatus)), static_cast<char>(key->GetField(kFieldPhase)),
                        text);
  return CToolTipCtrl::CutToChars(text, kStateTipLimit);
}

int CMiniQuoteSearchWnd::DrawVolumeLabel(CDC& dc, const CStockKey& key, int x) {
  std::string label;
  GetSymbolTypeLabel(&key.GetAttr(), label);
  if (label.empty()) return 0;
  // Font 0 replaces the volume's font 1 just for the label; the text colour is still the one
  // DrawField set.
  SearchTitleFontScope font(dc, GetModeData(), 0);
  const int width = dc.GetTextExtent(label).cx;
  if (x + width > m_drawRect.right) return 0;
  CRect cell(x, m_drawRect.top, x + width, m_drawRect.bottom);
  dc.DrawText(label, &cell, DT_SINGLELINE | DT_VCENTER);
  return width;
}

int CMiniQuoteSearchWnd::DrawPriceMark(CDC& dc, const CColorSet& colours, const CStockKey& key, int x) {
  const int state = key.GetField(kFieldStatus);
  std::string mark;
  int color = kClrEven;
  const int exchange = key.GetAttr().GetExchID();
  const BOOL trading = CExchAuthUtil::IsInTradingTime(key.GetTradeTime(0));
  const int status = key.GetField(kFieldExchAuth);
  // The first match wins: the three exchange marks, used only in trading time, hide a state mark,
  // and a state mark hides the arrow. A suspended symbol on a delayed exchange, not end-of-day,
  // shows "d" in trading time and "s" outside it.
  if (trading && CExchAuthUtil::IsEOD(exchange, status)) {
    mark = "e";
    color = kClrEndOfDayMark;
  } else if (trading && CExchAuthUtil::IsDelay(exchange)) {
    mark = "d";
    color = kClrDelayMark;
  } else if (trading && CExchAuthUtil::IsTWClose(exchange, status)) {
    mark = "c";
    color = kClrClosedMark;
  } else if (state == kMqStateSuspended) {
    mark = "s";
  } else if (state == kMqStateWarning) {
    mark = "!";
    color = kClrWarnMark;
  } else if (state == kMqStateTrial) {
    mark = "*";
    color = kClrTrialMark;
  } else if (state != kMqStateNoCompare) {
    // The arrow against the price before the last one: up when the last rose, down when it fell.
    const int before = key.GetField(kFieldPreviousPrice);
    const int last = key.GetField(kFieldLast);
    // Without a previous price there is no mark. With 100 before, a last price of 101 gives the up
    // arrow, 99 the down arrow and 100 a dash.
    if (!IsMissingOrZero(before)) {
      mark = before < last ? "\u25b2" : before > last ? "\u25bc" : "-";
      color = before < last ? CLR_UP : before > last ? kClrDown : kClrEven;
    }
  } else {
    mark = "#";
    color = kClrTrialMark;
  }
  if (mark.empty()) return 0;
  const int width = dc.GetTextExtent(mark).cx;
  // A mark that does not fit is left out and m_mark stays empty, as OnPaint cleared it.
  if (x + width > m_drawRect.right) return 0;
  CRect cell(x, m_drawRect.top, x + width, m_drawRect.bottom);
  dc.SetTextColor(colours.GetColor(color));
  dc.DrawText(mark, &cell, DT_SINGLELINE | DT_VCENTER);
  m_mark = mark;
  return width + kSearchRowPad;
}
