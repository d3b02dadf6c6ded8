#include "trade/quicktrade/QTPriceWnd4.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeColors.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageBox.h"
#include "trade/quicktrade/QTKvtRepPaintMgr4.h"
#include "trade/quicktrade/QTKvtReportCtrl4.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeInterface4.h"
#include "trade/quicktrade/QuickTradeRec3.h"

namespace {

constexpr UINT IDS_MARKET_ROW = 64900;
// The mark of a price with working orders the user may cancel with a click.
constexpr const char* kCancelMark = "\xC3\x97";
constexpr UINT IDS_CENTRE = 59687;
constexpr UINT IDS_CANCEL_BUYS = 60510;
constexpr UINT IDS_CANCEL_SELLS = 60513;
constexpr UINT IDS_BUY_AT = 60516;
constexpr UINT IDS_SELL_AT = 60517;
constexpr UINT IDS_BUY_AT_BID = 60527;
constexpr UINT IDS_BUY_AT_ASK = 60528;
constexpr UINT IDS_SELL_AT_BID = 60529;
constexpr UINT IDS_SELL_AT_ASK = 60530;
constexpr UINT IDS_NO_BID = 60533;
constexpr UINT IDS_NO_ASK = 60534;
constexpr UINT IDS_BAD_PRICE = 60518;
constexpr UINT IDS_ASK_PRICE = 60519;
constexpr UINT IDS_BUY_MARKET = 60525;
constexpr UINT IDS_SELL_MARKET = 60526;
constexpr UINT IDS_BUY_LIMIT_UP = 60531;
constexpr UINT IDS_SELL_LIMIT_DOWN = 60532;
constexpr UINT IDS_CANCEL_BUY_MIT = 60490;
constexpr UINT IDS_CANCEL_SELL_MIT = 60491;

constexpr int kFooterLine = 24;
constexpr int kFooterLines = 2;
constexpr int kInset = 4;
constexpr int kLevels = 5;
// The last price's text after a rise, a fall and without a tick direction (every cell is drawn on the
// report's ground, so the row is marked by its text).
constexpr COLORREF kUpTickText = 0x0000D0;
constexpr COLORREF kDownTickText = 0x008000;
constexpr COLORREF kLastPriceText = 0x800000;
constexpr int kColorFrame = 4;
// The nested frames around the control, and the colours of the inner ones.
constexpr int kFrames = 4;
constexpr COLORREF kFocusFrame = 0x7066F1;
constexpr COLORREF kInnerFrame = 0xC0C0C0;
constexpr COLORREF kLimitUpText = 0x0000FF;
constexpr COLORREF kLimitDownText = 0x008000;
// The settings' colour items the ladder's cells take their text colours from, by item number.
enum LadderColorItem {
  kItemBuyOrders = 0,
  kItemBidVolume = 1,
  kItemPrice = 2,
  kItemAskVolume = 3,
  kItemSellOrders = 4,
  kItemUpTick = 5,
  kItemDownTick = 6,
  kItemBuyCursor = 7,
  kItemSellCursor = 8,
  kItemTotalBuys = 9,
  kItemTotalBids = 10,
  kItemTime = 11,
  kItemTotalSells = 12,
  kItemTotalAsks = 13,
};
constexpr std::size_t kColorSetValues = static_cast<std::size_t>(CQTModeData4::kColorItems) * 3;
// The cells of a price row and of the totals row with their colour items.
constexpr std::pair<int, int> kRowCellColors[] = {{CQTPriceWnd4::kBuyOrders, kItemBuyOrders},
                                                   {CQTPriceWnd4::kBidVolume, kItemBidVolume},
                                                   {CQTPriceWnd4::kAskVolume, kItemAskVolume},
                                                   {CQTPriceWnd4::kSellOrders, kItemSellOrders}};
constexpr std::pair<int, int> kTotalsCellColors[] = {{CQTPriceWnd4::kBuyOrders, kItemTotalBuys},
                                                     {CQTPriceWnd4::kBidVolume, kItemTotalBids},
                                                     {CQuickTradeRec3::kPriceColumn, kItemTime},
                                                     {CQTPriceWnd4::kAskVolume, kItemTotalAsks},
                                                     {CQTPriceWnd4::kSellOrders, kItemTotalSells}};
constexpr double kPriceUnitEpsilon = 1e-6;

// The keys keyboard trading may enable, by key number: Left, Right, Up, Down, Space, the slash key, 8, 5
// (Shift+Left), 7 (Shift+Right) and Home; the number pad's / and * follow the slash key and 8.
constexpr UINT kKeyCodes[] = {0x25, 0x27, 0x26, 0x28, 0x20, 0xBF, 0x38, 0x35, 0x37, 0x24};
constexpr int kKeyLeft = 0;
constexpr int kKeyRight = 1;
constexpr int kKeyUp = 2;
constexpr int kKeyDown = 3;
constexpr int kKeyCancelAll = 4;
constexpr int kKeyCancelBuys = 5;
constexpr int kKeyCancelSells = 6;
constexpr int kKeyBuyMarket = 7;
constexpr int kKeySellMarket = 8;
constexpr int kKeyCentre = 9;
constexpr int kKeyPadDivide = 10;
constexpr int kKeyPadMultiply = 11;
constexpr UINT kKeyPadFirstDigit = 0x60;
constexpr UINT kKeyPadLastDigit = 0x69;

std::string VolumeAt(const CStockKey& key, int priceField, int volField, int price) {
  for (int level = 0; level < kLevels; ++level) {
    if (key.GetField(priceField + level) != price) continue;
    const int vol = key.GetField(volField + level);
    if (vol != kMissingInt && vol > 0) return StrFormat("%d", vol);
  }
  return " ";
}

long long SumVolumes(const CStockKey& key, int volField) {
  long long sum = 0;
  for (int level = 0; level < kLevels; ++level) {
    const int vol = key.GetField(volField + level);
    if (vol != kMissingInt && vol > 0) sum += vol;
  }
  return sum;
}

}  // namespace

CQTPriceWnd4::CQTPriceWnd4() : m_control(std::make_unique<CQTKvtReportCtrl4>()) {}
CQTPriceWnd4::~CQTPriceWnd4() { ClearMIT(); }

BOOL CQTPriceWnd4::Create(CWnd* parent) {
  return CreateEx(0, "QTPriceWnd4", std::string(), WS_CHILD | WS_VISIBLE, CRect(), parent, kWndId);
}

CButton* CQTPriceWnd4::Button(UINT id) const {
  for (const std::unique_ptr<CButton>& button : m_buttons)
    if (button->GetDlgCtrlID() == static_cast<int>(id)) return button.get();
  return nullptr;
}

std::unique_ptr<CButton> CQTPriceWnd4::MakeButton(UINT id, UINT textId) {
  DlgItemTemplate item;
  item.kind = DlgItemTemplate::Kind::Button;
  item.id = static_cast<int>(id);
  item.text = LoadString(textId);
  auto button = std::make_unique<CButton>();
  if (!button->CreateFromTemplate(item, this)) return nullptr;
  return button;
}

int CQTPriceWnd4::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_control->CreateLadder(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQTPriceWnd4::OnCreate the ladder control cannot be made");
    return -1;
  }
  m_control->SetRowFiller([this](int row) { FillStaleRow(row); });
  m_control->SetRowPriced([this](int row) { return RowHasPrice(row); });
  const struct {
    UINT id;
    UINT text;
  } buttons[] = {{kCmdCancelBuyMIT, IDS_CANCEL_BUY_MIT}, {kCmdCancelSellMIT, IDS_CANCEL_SELL_MIT},
                 {kCmdCancelBuys, IDS_CANCEL_BUYS}, {kCmdBuyMarket, IDS_BUY_MARKET}, {kCmdCentre, IDS_CENTRE},
                 {kCmdSellMarket, IDS_SELL_MARKET}, {kCmdCancelSells, IDS_CANCEL_SELLS},
                 {kCmdBuyAtEdit, IDS_BUY_AT},       {kCmdSellAtEdit, IDS_SELL_AT},
                 {kCmdBuyAtBid, IDS_BUY_AT_BID},    {kCmdBuyAtAsk, IDS_BUY_AT_ASK},
                 {kCmdSellAtBid, IDS_SELL_AT_BID},  {kCmdSellAtAsk, IDS_SELL_AT_ASK}};
  for (const auto& b : buttons) {
    std::unique_ptr<CButton> button = MakeButton(b.id, b.text);
    if (button == nullptr) return -1;
    m_buttons.push_back(std::move(button));
  }
  DlgItemTemplate edit;
  edit.kind = DlgItemTemplate::Kind::Edit;
  edit.id = static_cast<int>(kEditId);
  m_edit = std::make_unique<CEdit>();
  if (!m_edit->CreateFromTemplate(edit, this)) return -1;
  UpdateRecords();
  return 0;
}

void CQTPriceWnd4::OnDestroy() {
  ClearMIT();
  m_buttons.clear();
  m_edit.reset();
  m_control->SetRowFiller(nullptr);
  m_control->SetRowPriced(nullptr);
  if (m_control->GetSafeHwnd() != nullptr) m_control->DestroyWindow();
  CWnd::OnDestroy();
}

void CQTPriceWnd4::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (cx <= 0 || cy <= 0) return;
  const CRect inner(kInset, kInset, cx - kInset, cy - kInset);
  const int footerTop = inner.bottom - kFooterLine * kFooterLines;
  m_control->MoveWindow(CRect(inner.left, inner.top, inner.right, footerTop > inner.top ? footerTop : inner.top));
  LayoutFooter();
  if (m_centre != 0) {
    CenterLastPrice();
  } else {
    m_control->EnableWheel();
  }
  PostMessage(WM_QTLADDER_REFRESH, 0, 0);
}

void CQTPriceWnd4::LayoutFooter() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (client.Width() <= 0 || client.Height() <= 0) return;
  const CRect inner(kInset, kInset, client.right - kInset, client.bottom - kInset);
  const int footerTop = inner.bottom - kFooterLine * kFooterLines;
  const CRect footer(inner.left, footerTop, inner.right, inner.bottom);
  if (m_edit == nullptr) return;
  // First line: a button under each group of columns (the MIT cancels under the MIT columns, only while those
  // show), the last reaching the footer's right edge; second line: buy at the bid, at the ask and at the typed
  // price, the price box, sell at the typed price, at the ask and at the bid, in seven equal parts (the box also
  // takes what the division leaves).
  const int first = footer.top;
  const int width = footer.Width();
  const struct {
    UINT id;
    int lastColumn;
  } groups[] = {{kCmdCancelBuyMIT, kBuyMIT},     {kCmdCancelBuys, kBuyOrders},     {kCmdBuyMarket, kBidVolume},
                {kCmdCentre, CQuickTradeRec3::kPriceColumn}, {kCmdSellMarket, kAskVolume},
                {kCmdCancelSells, kSellCancel}, {kCmdCancelSellMIT, kSellMITCancel}};
  std::array<int, CQTKvtReportCtrl4::kColumns> rightEdge{};
  std::array<bool, CQTKvtReportCtrl4::kColumns> shown{};
  int x = footer.left;
  for (int c = 0; c < m_control->GetColumnCount(); ++c) {
    CReportColumn* column = m_control->GetColumn(c);
    const int item = column != nullptr ? column->GetItemIndex() : -1;
    if (item < 0 || item >= CQTKvtReportCtrl4::kColumns) continue;
    if (column->IsVisible()) {
      x += column->GetWidth();
      shown[static_cast<std::size_t>(item)] = true;
    }
    rightEdge[static_cast<std::size_t>(item)] = x;
  }
  int left = footer.left;
  const int lastGroup = shown[kSellMIT] ? 6 : 5;
  for (int g = 0; g < 7; ++g) {
    CButton* button = Button(groups[g].id);
    if (button == nullptr) continue;
    const bool mitGroup = groups[g].id == kCmdCancelBuyMIT || groups[g].id == kCmdCancelSellMIT;
    if (mitGroup && !shown[g == 0 ? kBuyMIT : kSellMIT]) {
      button->ShowWindow(SW_HIDE);
      continue;
    }
    const int right = g == lastGroup ? footer.right : std::min<int>(footer.right, rightEdge[static_cast<std::size_t>(groups[g].lastColumn)]);
    button->MoveWindow(CRect(left, first, std::max(left, right), first + kFooterLine));
    button->ShowWindow(SW_SHOW);
    left = std::max(left, right);
  }
  const int second = first + kFooterLine;
  constexpr int kParts = 7;
  constexpr int kEditPart = 3;
  const UINT parts[kParts] = {kCmdBuyAtBid, kCmdBuyAtAsk, kCmdBuyAtEdit, kEditId, kCmdSellAtEdit, kCmdSellAtAsk,
                              kCmdSellAtBid};
  const int part = width / kParts;
  const int rest = width % kParts;
  left = footer.left;
  for (int i = 0; i < kParts; ++i) {
    const int right = left + part + (i == kEditPart ? rest : 0);
    CWnd* control = i == kEditPart ? static_cast<CWnd*>(m_edit.get()) : Button(parts[i]);
    if (control != nullptr) control->MoveWindow(CRect(left, second, right, second + kFooterLine));
    left = right;
  }
}

BOOL CQTPriceWnd4::QuotedPrice(int field, double* price) const {
  CStockKey* key = Key();
  if (key == nullptr) return FALSE;
  const int value = key->GetField(field);
  if (IsMissingOrZero(value) || value < 0) return FALSE;
  if (price != nullptr) *price = PriceOf(value, CStockMgr2::GetDecimalBase(key, 0));
  return TRUE;
}

bool CQTPriceWnd4::IsFooterCommand(UINT id) {
  switch (id) {
    case kCmdCancelBuys:
    case kCmdBuyMarket:
    case kCmdSellMarket:
    case kCmdCancelSells:
    case kCmdBuyAtEdit:
    case kCmdSellAtEdit:
    case kCmdCentre:
    case kCmdBuyAtBid:
    case kCmdBuyAtAsk:
    case kCmdSellAtBid:
    case kCmdSellAtAsk:
    case kCmdCancelBuyMIT:
    case kCmdCancelSellMIT:
      return true;
    default:
      return false;
  }
}

void CQTPriceWnd4::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetColor(kColorFrame));
  // Four one-pixel frames around the control: in keyboard mode the two inner ones show that the keys trade
  // here while the control has the focus; otherwise the innermost is a plain grey line.
  const bool keysHere = m_keyEnable != 0 && m_control != nullptr && m_control->GetSafeHwnd() != nullptr &&
                        GetFocusWnd() == m_control.get();
  for (int frame = 0; frame < kFrames; ++frame) {
    COLORREF color = GetColor(kColorFrame);
    if (keysHere && frame >= kFrames - 2) color = kFocusFrame;
    if (!keysHere && frame == kFrames - 1) color = kInnerFrame;
    CRect line = client;
    line.DeflateRect(frame, frame);
    if (line.Width() > 0 && line.Height() > 0) dc.Draw3dRect(line, color, color);
  }
}

bool CQTPriceWnd4::HasMarketRows() const {
  CDealMgr* deal = DealMgr();
  return deal == nullptr || deal->IsTradeSimType(0) == FALSE;
}

CStockKey* CQTPriceWnd4::Key() const {
  CStockMgr2* stocks = StockMgr();
  return stocks != nullptr && !m_symbol.empty() ? stocks->GetPoolStockKey(m_symbol) : nullptr;
}

double CQTPriceWnd4::RowPrice(int row) const { return PriceOf(m_rows.GetPrice(row), CStockMgr2::GetDecimalBase(Key(), 0)); }

double CQTPriceWnd4::PriceOf(int price, int base) {
  if (price == CQTLadderRows::kMarketPrice) return CQTOrderBook::kMarketPrice;
  return base > 0 ? static_cast<double>(price) / base : price;
}

int CQTPriceWnd4::FindRow(double price) const {
  if (price == CQTOrderBook::kMarketPrice) return m_rows.IsMarketRow(0) ? 0 : -1;
  if (price <= 0 || m_rows.GetCount() == 0) return -1;
  const int base = CStockMgr2::GetDecimalBase(Key(), 0);
  const long scaled = std::lround(base > 0 ? price * base : price);
  // The price rows run from the highest price down, between the market rows.
  const std::vector<int>& prices = m_rows.GetPrices();
  const auto first = prices.begin() + m_rows.GetFirstPriceRow();
  const auto end = prices.begin() + m_rows.GetLastPriceRow() + 1;
  if (first >= end) return -1;
  const auto found = std::lower_bound(first, end, scaled, [](int row, long wanted) { return row > wanted; });
  if (found == end || *found != scaled) return -1;
  const int row = static_cast<int>(found - prices.begin());
  // Only a price the row shows exactly: one off the tick grid has no row.
  return PriceOf(*found, base) == price ? row : -1;
}

int CQTPriceWnd4::SetSymbol(const std::string& symbol, int dealKind) {
  if (symbol.empty()) return 0;
  m_symbol = symbol;
  m_dealKind = dealKind;
  m_centredTop = -1;
  m_rows.Clear(false);
  Refresh();
  CenterLastPrice();
  MarketCaptions();
  return 1;
}

int CQTPriceWnd4::ClearSymbol(int flag) {
  if (flag != 0) return 0;
  m_symbol.clear();
  m_dealKind = 0;
  m_centredTop = -1;
  m_rows.Clear(false);
  ClearMIT();
  m_control->ClearPressed();
  if (m_control->GetSafeHwnd() != nullptr) {
    m_control->RemoveAllRecords();
    m_control->Populate();
    m_control->SetCentreMode(m_centre, false);
  }
  MarketCaptions();
  return 1;
}

void CQTPriceWnd4::MarketCaptions() {
  // In simulated trading a stock's market buttons buy at limit-up and sell at limit-down.
  CDealMgr* deal = DealMgr();
  const bool limits = deal != nullptr && deal->IsTradeSimType(0) != FALSE && IsStockDeal(m_dealKind);
  if (CWnd* buy = Button(kCmdBuyMarket)) buy->SetWindowText(LoadString(limits ? IDS_BUY_LIMIT_UP : IDS_BUY_MARKET));
  if (CWnd* sell = Button(kCmdSellMarket))
    sell->SetWindowText(LoadString(limits ? IDS_SELL_LIMIT_DOWN : IDS_SELL_MARKET));
}

int CQTPriceWnd4::ApplySettings(const CQTModeData4* settings) {
  if (settings == nullptr) return 0;
  m_dblClk = settings->GetDblClk();
  m_rBtnDel = settings->GetRBtnDel();
  m_keepFilled = settings->GetAllMatchKeep();
  m_spreadNum = settings->GetSpreadNum();
  m_spreadPt = settings->GetSpreadPt();
  m_spreadOrder = settings->GetSpreadOrder();
  if ((settings->GetKeyEnable() != 0) != (m_keyEnable != 0)) {
    m_buyCursor = -1;
    m_sellCursor = -1;
  }
  m_keyEnable = settings->GetKeyEnable();
  // A colour set of another length leaves the colours as they were.
  if (ReadItemColors(*settings, CQTModeData4::kColorText, &m_itemText) &&
      ReadItemColors(*settings, CQTModeData4::kColorBackground, &m_itemBack))
    m_itemsSet = true;
  // The key map: the enabled key numbers 0 to 9 by their keys; 5 and 6 also answer the number pad's / and *.
  m_keys.clear();
  for (unsigned number : settings->GetKeyList()) {
    if (number >= std::size(kKeyCodes)) continue;
    m_keys.emplace_back(kKeyCodes[number], static_cast<int>(number));
    if (number == kKeyCancelBuys) m_keys.emplace_back(VK_DIVIDE, kKeyPadDivide);
    if (number == kKeyCancelSells) m_keys.emplace_back(VK_MULTIPLY, kKeyPadMultiply);
  }
  // The MIT columns show only while MIT orders are available; the cancel marks while the right button does not
  // cancel.
  const bool mit = settings->IsMITEnabled();
  for (int c = 0; c < m_control->GetColumnCount(); ++c) {
    CReportColumn* column = m_control->GetColumn(c);
    const int item = column->GetItemIndex();
    bool visible = true;
    if (item == 0 || item == 10) visible = mit && m_rBtnDel == 0;
    if (item == 1 || item == 9) visible = mit;
    if (item == 2 || item == 8) visible = m_rBtnDel == 0;
    column->SetVisible(visible ? TRUE : FALSE);
  }
  m_control->FitColumns();
  LayoutFooter();
  m_control->SetSpread(m_spreadOrder, m_spreadNum, m_spreadPt);
  if (settings->GetFiveCenter() != m_centre) {
    m_centre = settings->GetFiveCenter();
    m_centredTop = -1;
    m_control->SetCentreMode(m_centre, HasMarketRows());
    if (m_centre == 0) m_control->EnableWheel();
    if (CButton* centre = Button(kCmdCentre)) centre->SetCheck(m_centre != 0 ? 1 : 0);
    m_rows.Clear(false);
    Refresh();
    CenterLastPrice();
  }
  return 1;
}

void CQTPriceWnd4::UpdateRecords() {
  if (m_control->GetSafeHwnd() == nullptr) return;
  if (m_control->GetRecordCount() == m_rows.GetCount()) return;
  m_control->RemoveAllRecords();
  m_control->ClearPressed();
  m_centredTop = -1;
  for (int row = 0; row < m_rows.GetCount(); ++row) m_control->AddRecord(std::make_unique<CQuickTradeRec3>());
  m_control->Populate();
  CenterLastPrice();
}

int CQTPriceWnd4::Refresh() {
  CStockKey* key = Key();
  if (key == nullptr || m_control->GetSafeHwnd() == nullptr) return 0;
  // Rows scrolled away from where centre mode held them (the wheel, the scroll bar) turn centre mode off; the
  // rows stay where the user scrolled them.
  if (m_centre != 0 && m_centredTop >= 0 && m_control->GetTopRowIndex() != m_centredTop) {
    const int scrolled = m_control->GetTopRowIndex();
    m_centredTop = -1;
    RunCommand(kCmdCentre);
    if (m_centre == 0) {
      m_control->SetTopRow(scrolled);
      return 1;
    }
  }
  key->UpdateQuote();
  const int lastBefore = m_rows.GetLastRow();
  m_rows.Build(*key, HasMarketRows(), m_centre != 0);
  UpdateRecords();
  m_control->SetCentreMode(m_centre, HasMarketRows());
  if (m_centre != 0 && m_rows.GetLastRow() != lastBefore) CenterLastPrice();
  // A range layout has thousands of rows and a few dozen in view: the others are filled when they are drawn or
  // read (the control asks each row before it draws it).
  m_stale.assign(static_cast<std::size_t>(m_rows.GetCount()), 1);
  const int top = m_control->GetTopRowIndex() > 0 ? m_control->GetTopRowIndex() : 0;
  const int last = std::min(m_rows.GetCount() - 1, top + m_control->GetVisibleRowCount() + 1);
  for (int row = top; row < last; ++row) FillStaleRow(row);
  FillTotals(*key);
  if (!m_stale.empty()) m_stale.back() = 0;
  // The cells changed, not the look: the rows are drawn again without the paint manager measuring them anew.
  m_control->RedrawView();
  // The rows moved under a still mouse in centre mode: the spread's marks follow them.
  if (m_centre != 0 && m_spreadOrder != 0) m_control->HoverAgain();
  return 1;
}

COLORREF CQTPriceWnd4::CursorGround(int row) const {
  const bool buy = m_keyEnable != 0 && row == m_buyCursor;
  const bool sell = m_keyEnable != 0 && row == m_sellCursor;
  // The limit rows keep their own colours; a row under both cursors is an ordinary row.
  if (buy == sell || row == m_rows.GetFirstPriceRow() || row == m_rows.GetLastPriceRow())
    return CQuickTradeRec3::kNoGround;
  return ItemBack(buy ? kItemBuyCursor : kItemSellCursor);
}

void CQTPriceWnd4::FillRow(int row, const CStockKey& key) {
  auto* record = dynamic_cast<CQuickTradeRec3*>(m_control->GetRecord(row));
  if (record == nullptr) return;
  const int price = m_rows.GetPrice(row);
  const bool market = price == CQTLadderRows::kMarketPrice;
  const CStockAttr& attr = key.GetAttr();
  record->SetPriceGround(CursorGround(row));
  for (int column = 0; column < CQuickTradeRec3::kColumns; ++column) record->GetCell(column)->SetValue(" ");
  CReportRecordItemText* priceCell = record->GetCell(CQuickTradeRec3::kPriceColumn);
  if (price == 0) return;
  priceCell->SetValue(market ? LoadString(IDS_MARKET_ROW) : attr.GetPriceString(price));
  FillOrderCells(row, PriceOf(price, CStockMgr2::GetDecimalBase(&key, 0)));
  if (market) return;
  FillMITCells(row, PriceOf(price, CStockMgr2::GetDecimalBase(&key, 0)));
  record->GetCell(kBidVolume)->SetValue(VolumeAt(key, kFieldBookBidPrice, kFieldBookBidVolume, price));
  record->GetCell(kAskVolume)->SetValue(VolumeAt(key, kFieldBookAskPrice, kFieldBookAskVolume, price));
  for (const auto& [column, item] : kRowCellColors)
    record->GetCell(column)->SetTextColor(ItemText(item, CQuickTradeRec3::DefaultTextColor(column)));
  COLORREF text = 0;
  if (row == m_rows.GetFirstPriceRow()) text = kLimitUpText;
  if (row == m_rows.GetLastPriceRow()) text = kLimitDownText;
  if (row == m_rows.GetLastRow()) {
    const int direction = key.GetField(kTickFieldSide);
    text = direction == '1' ? ItemText(kItemUpTick, kUpTickText) : direction == '2' ? ItemText(kItemDownTick, kDownTickText) : kLastPriceText;
  } else if (text == 0) {
    text = ItemText(kItemPrice, 0);
  }
  priceCell->SetTextColor(text);
}

void CQTPriceWnd4::FillTotals(const CStockKey& key) {
  auto* record = dynamic_cast<CQuickTradeRec3*>(m_control->GetRecord(m_rows.GetTotalsRow()));
  if (record == nullptr) return;
  for (int column = 0; column < CQuickTradeRec3::kColumns; ++column) record->GetCell(column)->SetValue(" ");
  const long long bids = SumVolumes(key, kFieldBookBidVolume);
  const long long asks = SumVolumes(key, kFieldBookAskVolume);
  // The sums of each side's working orders, while some quantity is open (or filled orders are kept).
  const auto sum = [this](const std::map<double, QTPriceOrder>& side, CReportRecordItemText* cell) {
    QTPriceOrder total;
    for (const auto& entry : side) {
      total.quantity += entry.second.quantity;
      total.filled += entry.second.filled;
    }
    if (total.quantity >= 1 && (total.filled < total.quantity || m_keepFilled != 0))
      cell->SetValue(StrFormat("%d(%d)", total.quantity, total.filled));
  };
  sum(m_buyOrders, record->GetCell(kBuyOrders));
  sum(m_sellOrders, record->GetCell(kSellOrders));
  const struct {
    const std::map<double, std::unique_ptr<CMITAuthDatas>>* side;
    int column;
    int color;
  } mit[] = {{&m_buyMIT, kBuyMIT, kItemTotalBuys}, {&m_sellMIT, kSellMIT, kItemTotalSells}};
  for (const auto& side : mit) {
    int total = 0;
    for (const auto& entry : *side.side) total += entry.second->GetTotal();
    total = MITUnits(total);
    if (total == 0) continue;
    record->GetCell(side.column)->SetValue(StrFormat("%d", total));
    record->GetCell(side.column)->SetTextColor(
        ItemText(side.color, CQuickTradeRec3::DefaultTextColor(side.column == kBuyMIT ? kBuyOrders : kSellOrders)));
  }
  for (const auto& [column, item] : kTotalsCellColors)
    record->GetCell(column)->SetTextColor(ItemText(item, CQuickTradeRec3::DefaultTextColor(column)));
  if (bids > 0) record->GetCell(kBidVolume)->SetValue(StrFormat("%lld", bids));
  if (asks > 0) record->GetCell(kAskVolume)->SetValue(StrFormat("%lld", asks));
  std::string text;
  key.GetFieldString(kTickFieldTime, text, 0);
  record->GetCell(CQuickTradeRec3::kPriceColumn)->SetValue(text.empty() ? " " : text);
}

BOOL CQTPriceWnd4::ReadItemColors(const CQTModeData4& settings, int which,
                                  std::array<COLORREF, kColorItemCount>* out) {
  if (out == nullptr || CQTModeData4::TextToList(settings.GetColorSetText()).size() != kColorSetValues) return FALSE;
  // By item number, not by place: a set read from a file keeps the file's order of items.
  for (int item = 0; item < kColorItemCount; ++item) {
    COLORREF color = 0;
    (*out)[static_cast<std::size_t>(item)] = settings.GetItemColor(item, which, &color)
                                                 ? color
                                                 : CQTModeData4::GetDefaultItemColor(item, which);
  }
  return TRUE;
}

COLORREF CQTPriceWnd4::ItemBack(int item) const {
  if (item < 0 || item >= kColorItemCount) return CQuickTradeRec3::kNoGround;
  if (!m_itemsSet) return CQTModeData4::GetDefaultItemColor(item, CQTModeData4::kColorBackground);
  return m_itemBack[static_cast<std::size_t>(item)];
}

COLORREF CQTPriceWnd4::ItemText(int item, COLORREF fallback) const {
  if (!m_itemsSet || item < 0 || item >= kColorItemCount) return fallback;
  // The cells lie on the reports' one ground, not the items' backgrounds: an item's default black text (0)
  // keeps the cell's own side colour, so buys and sells stay told apart.
  const COLORREF color = m_itemText[static_cast<std::size_t>(item)];
  return color != 0 ? color : fallback;
}

void CQTPriceWnd4::FillStaleRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= m_stale.size() || m_stale[static_cast<std::size_t>(row)] == 0) return;
  m_stale[static_cast<std::size_t>(row)] = 0;
  if (CStockKey* key = Key()) FillRow(row, *key);
}

void CQTPriceWnd4::FillOrderCells(int row, double price) {
  auto* record = dynamic_cast<CQuickTradeRec3*>(m_control->GetRecord(row));
  if (record == nullptr) return;
  // The market rows: the first is the buy-at-market row, the second the sell-at-market one; each shows only
  // its own side's market orders.
  const bool market = m_rows.IsMarketRow(row);
  const bool buyRow = !market || row == 0;
  const bool sellRow = !market || row != 0;
  const struct {
    const std::map<double, QTPriceOrder>* orders;
    bool shown;
    int cancelColumn;
    int ordersColumn;
  } sides[] = {{&m_buyOrders, buyRow, kBuyCancel, kBuyOrders}, {&m_sellOrders, sellRow, kSellCancel, kSellOrders}};
  for (const auto& side : sides) {
    auto found = side.orders->find(price);
    if (!side.shown || found == side.orders->end()) continue;
    const QTPriceOrder& aggregate = found->second;
    record->GetCell(side.ordersColumn)->SetValue(StrFormat("%d(%d)", aggregate.quantity, aggregate.filled));
    if (aggregate.filled < aggregate.quantity && m_rBtnDel == 0)
      record->GetCell(side.cancelColumn)->SetValue(kCancelMark);
  }
}

int CQTPriceWnd4::SetOrders(const std::vector<COrder*>* orders) {
  if (orders == nullptr) return 0;
  m_buyOrders.clear();
  m_sellOrders.clear();
  for (const COrder* order : *orders)
    if (order != nullptr) AddOrder(*order);
  Refresh();
  return 1;
}

int CQTPriceWnd4::UpdatePriceOrders(double price, char side, const QTOrderSet* orders) {
  if (side != kOrderSideBuy && side != kOrderSideSell) return 0;
  (side == kOrderSideBuy ? m_buyOrders : m_sellOrders).erase(price);
  if (orders != nullptr)
    for (const auto& entry : *orders) AddOrder(*entry.second);
  CStockKey* key = Key();
  if (key == nullptr || m_control->GetSafeHwnd() == nullptr) return 1;
  // Only the rows that show the price (both market rows for the market price), then the sums.
  const int row = FindRow(price);
  std::vector<int> rows;
  if (row >= 0) rows.push_back(row);
  if (row == 0 && m_rows.IsMarketRow(m_rows.GetTotalsRow() - 1)) rows.push_back(m_rows.GetTotalsRow() - 1);
  for (int shown : rows) {
    FillRow(shown, *key);
    if (static_cast<std::size_t>(shown) < m_stale.size()) m_stale[static_cast<std::size_t>(shown)] = 0;
  }
  FillTotals(*key);
  m_control->RedrawView();
  return 1;
}

void CQTPriceWnd4::AddOrder(const COrder& order) {
  if (order.quantity == 0) return;
  // Kept filled orders stay while they were not cancelled whole; otherwise only working orders show.
  const bool taken = m_keepFilled != 0 ? order.status == kOrderStatusWorking && order.quantity != order.cancelled
                                       : order.IsWorking();
  if (!taken || (order.side != kOrderSideBuy && order.side != kOrderSideSell)) return;
  const double price = CQTOrderBook::DisplayPrice(order, !HasMarketRows());
  const int unit = IsStockDeal(m_dealKind) && order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
  QTPriceOrder& aggregate = (order.side == kOrderSideBuy ? m_buyOrders : m_sellOrders)[price];
  aggregate.quantity += (order.quantity - order.cancelled) / unit;
  aggregate.filled += order.filled / unit;
}

const QTPriceOrder* CQTPriceWnd4::FindPriceOrder(double price, char side) const {
  const auto& orders = side == kOrderSideBuy ? m_buyOrders : m_sellOrders;
  auto found = orders.find(price);
  return found != orders.end() ? &found->second : nullptr;
}

void CQTPriceWnd4::CancelOrdersAt(double price, char side) {
  if (m_owner != nullptr && FindPriceOrder(price, side) != nullptr) m_owner->CancelAtPrice(price, side);
}

std::string CQTPriceWnd4::GetCellText(int row, int column) const {
  // A row left out of the last refresh is filled before it is read, as before it is drawn.
  const_cast<CQTPriceWnd4*>(this)->FillStaleRow(row);
  auto* record = dynamic_cast<CQuickTradeRec3*>(m_control->GetRecord(row));
  CReportRecordItemText* cell = record != nullptr ? record->GetCell(column) : nullptr;
  return cell != nullptr ? cell->GetValue() : std::string();
}

int CQTPriceWnd4::CenterLastPrice() {
  if (m_control->GetSafeHwnd() == nullptr || m_rows.GetCount() == 0) return 0;
  const int visible = m_control->GetVisibleRowCount();
  int top = m_rows.GetLastRow() - visible / 2 + 1;
  const int highest = m_rows.GetCount() - visible;
  if (top > highest) top = highest;
  if (top < 0) top = 0;
  m_control->SetTopRow(top);
  m_centredTop = m_centre != 0 ? m_control->GetTopRowIndex() : -1;
  return 1;
}

void CQTPriceWnd4::FocusControl() {
  if (m_control->GetSafeHwnd() != nullptr) m_control->SetFocus();
}

void CQTPriceWnd4::ToggleCenterMode() { RunCommand(kCmdCentre); }

void CQTPriceWnd4::SpreadOrder(char side, int row) {
  // Buys spread towards lower prices (down the ladder), sells towards higher ones.
  const int step = side == kOrderSideBuy ? m_spreadPt : -m_spreadPt;
  std::vector<double> prices;
  for (int i = 0, r = row; i < m_spreadNum && r >= 0 && r < m_rows.GetCount(); ++i, r += step) {
    const int price = m_rows.GetPrice(r);
    if (price != 0 && price != CQTLadderRows::kMarketPrice) prices.push_back(RowPrice(r));
  }
  if (m_owner != nullptr && !prices.empty()) m_owner->PlaceOrders(side, kOrderPriceLimit, prices);
}

bool CQTPriceWnd4::RowHasPrice(int row) const {
  return row >= 0 && row < m_rows.GetCount() && row != m_rows.GetTotalsRow() && m_rows.GetPrice(row) != 0;
}

void CQTPriceWnd4::MarkClickPressed(int row, int column) {
  if (!RowHasPrice(row)) return;
  const bool single = m_spreadOrder == 0 || column == kBuyMITCancel || column == kBuyMIT || column == kSellMIT ||
                      column == kSellMITCancel;
  if (single) {
    m_control->MarkPressed(row, column);
    return;
  }
  // The spread's cells: down the ladder from the buy columns, up it from the others.
  const int step = column == kBuyOrders || column == kBidVolume ? m_spreadPt : -m_spreadPt;
  for (int i = 0, r = row; i < m_spreadNum && r >= 0 && r < m_rows.GetCount(); ++i, r += step)
    if (RowHasPrice(r)) m_control->MarkPressed(r, column);
}

void CQTPriceWnd4::DoAction(int row, int column, bool cancel, bool order) {
  if (m_owner == nullptr || row < 0 || row >= m_rows.GetCount() || column < 0 || column > 10) return;
  if (row == m_rows.GetTotalsRow() || m_rows.GetPrice(row) == 0) return;
  const double price = RowPrice(row);
  const bool market = m_rows.IsMarketRow(row);
  if (column == kBuyMITCancel || column == kSellMITCancel) {
    if (cancel) DoMITCancel(column == kBuyMITCancel ? kOrderSideBuy : kOrderSideSell, price);
    return;
  }
  if (column == kBuyMIT || column == kSellMIT) {
    if (order && !market)
      DoMITTrade(column == kBuyMIT ? kOrderSideBuy : kOrderSideSell, kOrderPriceLimit, price, m_owner->GetSettings());
    return;
  }
  if (cancel && (column == kBuyCancel || column == kSellCancel)) {
    CancelOrdersAt(price, column == kBuyCancel ? kOrderSideBuy : kOrderSideSell);
    return;
  }
  const bool buy = column == kBuyOrders || column == kBidVolume;
  const bool sell = column == kAskVolume || column == kSellOrders;
  if (!buy && !sell) return;
  const char side = buy ? kOrderSideBuy : kOrderSideSell;
  if (cancel) return;
  // Without the order flag (a right click) the click cancels the side's orders at the price.
  if (!order) {
    CancelOrdersAt(price, side);
    return;
  }
  if (market) return;
  if (m_spreadOrder != 0) {
    SpreadOrder(side, row);
  } else {
    m_owner->PlaceOrder(side, kOrderPriceLimit, price);
  }
}

BOOL CQTPriceWnd4::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != CQTKvtReportCtrl4::kControlId) return CWnd::OnNotify(wParam, lParam, result);
  // Only the clicks carry a row and a column: another notice of the ladder (a key pressed on it) is a smaller
  // record, read as no more than its header.
  const UINT code = header->code;
  if (code != NM_CLICK && code != NM_DBLCLK && code != NM_RCLICK && code != NM_RDBLCLK)
    return CWnd::OnNotify(wParam, lParam, result);
  const auto* nm = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (nm->pColumn == nullptr || Key() == nullptr) return TRUE;
  const int column = nm->pColumn->GetItemIndex();
  const bool click = header->code == NM_CLICK && m_dblClk == 0;
  const bool dblClick = header->code == NM_DBLCLK && m_dblClk != 0;
  // A click on a cancel mark cancels, whatever the double-click mode.
  const bool markColumn =
      column == kBuyCancel || column == kSellCancel || column == kBuyMITCancel || column == kSellMITCancel;
  if (header->code == NM_CLICK && markColumn) {
    DoAction(nm->iRow, column, true, false);
    return TRUE;
  }
  if (click || dblClick) {
    MarkClickPressed(nm->iRow, column);
    DoAction(nm->iRow, column, false, true);
  }
  // The window layer reports no right double click: a right click cancels in either click mode.
  const bool rClick = m_rBtnDel != 0 && (header->code == NM_RCLICK || header->code == NM_RDBLCLK);
  if (rClick) DoAction(nm->iRow, column, false, false);
  return TRUE;
}

BOOL CQTPriceWnd4::ParsePrice(const std::string& text, double* value) {
  const std::string trimmed = TrimWhitespace(text);
  if (trimmed.empty()) return FALSE;
  int points = 0;
  for (char c : trimmed) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return FALSE;
    }
  }
  if (points > 1 || trimmed == ".") return FALSE;
  if (value != nullptr) *value = std::strtod(trimmed.c_str(), nullptr);
  return TRUE;
}

BOOL CQTPriceWnd4::IsValidPrice(double price) const {
  CStockKey* key = Key();
  if (key == nullptr) return FALSE;
  const int up = key->GetField(kFieldLimitUp);
  const int down = key->GetField(kFieldLimitDown);
  if (IsMissingOrZero(up) || IsMissingOrZero(down)) return TRUE;
  if (up < down) return FALSE;
  const int base = CStockMgr2::GetDecimalBase(key, 0);
  const double scaled = price * base;
  if (scaled > up || scaled < down) return FALSE;
  // A price finer than the symbol's price unit lies on no tick, whatever it rounds to.
  const int integer = static_cast<int>(std::lround(scaled));
  if (std::fabs(scaled - integer) > kPriceUnitEpsilon) return FALSE;
  return integer == key->GetAttr().CheckUpperPrice(integer) ? TRUE : FALSE;
}

void CQTPriceWnd4::PlaceAtPrice(int side, double price) {
  if (m_owner == nullptr) return;
  if (!IsValidPrice(price) &&
      kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ASK_PRICE), MB_YESNO) != IDYES)
    return;
  m_owner->PlaceOrder(side == 0 ? kOrderSideBuy : kOrderSideSell, kOrderPriceLimit, price);
}

void CQTPriceWnd4::RunCommand(UINT id) {
  if (m_owner == nullptr) return;
  const bool stock = IsStockDeal(m_dealKind);
  switch (id) {
    case kCmdCancelBuys:
      m_owner->CancelSide(kOrderSideBuy);
      break;
    case kCmdCancelSells:
      m_owner->CancelSide(kOrderSideSell);
      break;
    case kCmdCancelBuyMIT:
      DoMITCancelAll(kOrderSideBuy);
      break;
    case kCmdCancelSellMIT:
      DoMITCancelAll(kOrderSideSell);
      break;
    case kCmdBuyMarket:
    case kCmdSellMarket: {
      if (Key() == nullptr) break;
      const bool buy = id == kCmdBuyMarket;
      // In simulated trading a stock has no market order: it buys at limit-up and sells at limit-down.
      int type = kOrderPriceMarket;
      if (!HasMarketRows() && stock) type = buy ? kOrderPriceLimitUp : kOrderPriceLimitDown;
      m_owner->PlaceOrder(buy ? kOrderSideBuy : kOrderSideSell, type, 0);
      break;
    }
    case kCmdCentre: {
      CQTModeData4* settings = m_owner->GetSettings();
      if (settings == nullptr) break;
      settings->SetFiveCenter(settings->GetFiveCenter() != 0 ? 0 : 1);
      ApplySettings(settings);
      CenterLastPrice();
      Refresh();
      break;
    }
    case kCmdBuyAtEdit:
    case kCmdSellAtEdit: {
      double price = 0;
      if (!ParsePrice(m_edit != nullptr ? m_edit->GetText() : std::string(), &price)) {
        kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_BAD_PRICE), MB_OK);
        break;
      }
      auto* request = new QTLadderOrderRequest{id == kCmdBuyAtEdit ? 0 : 1, price};
      PostMessage(WM_QTLADDER_PLACE_ORDER, reinterpret_cast<WPARAM>(request), 0);
      break;
    }
    case kCmdBuyAtBid:
    case kCmdBuyAtAsk:
    case kCmdSellAtBid:
    case kCmdSellAtAsk: {
      const bool bid = id == kCmdBuyAtBid || id == kCmdSellAtBid;
      double price = 0;
      if (!QuotedPrice(bid ? kFieldBid : kFieldAsk, &price)) {
        kvShowMessageStr(GetSafeHwnd(), LoadString(bid ? IDS_NO_BID : IDS_NO_ASK), MB_OK);
        break;
      }
      const bool buy = id == kCmdBuyAtBid || id == kCmdBuyAtAsk;
      PostMessage(WM_QTLADDER_PLACE_ORDER, reinterpret_cast<WPARAM>(new QTLadderOrderRequest{buy ? 0 : 1, price}), 0);
      break;
    }
    default:
      return;
  }
  FocusControl();
}

bool CQTPriceWnd4::KeyEnabled(int number) const {
  for (const auto& key : m_keys)
    if (key.second == number) return true;
  return false;
}

int CQTPriceWnd4::FindKey(UINT key) const {
  for (const auto& entry : m_keys)
    if (entry.first == key) return entry.second;
  return -1;
}

void CQTPriceWnd4::MoveCursors(int buyStep, int sellStep) {
  const int last = m_rows.GetLastRow();
  if (last == 0) return;
  const int oldBuy = m_buyCursor;
  const int oldSell = m_sellCursor;
  // An unset cursor starts beside the last price, on the side its step leaves.
  m_buyCursor = m_buyCursor < 0 ? last + (buyStep < 0 ? -1 : 1) : m_buyCursor + buyStep;
  m_sellCursor = m_sellCursor < 0 ? last + (sellStep < 0 ? -1 : 1) : m_sellCursor + sellStep;
  // The two stay equally far from the last price: the nearer one's step is undone.
  const int buyDistance = std::abs(m_buyCursor - last);
  const int sellDistance = std::abs(m_sellCursor - last);
  if (buyDistance != sellDistance && oldBuy >= 0 && oldSell >= 0) {
    if (buyDistance < sellDistance) m_buyCursor = oldBuy;
    else m_sellCursor = oldSell;
  }
  const int highest = m_rows.GetCount() - (m_rows.HasMarketRows() ? 3 : 2);
  m_buyCursor = std::clamp(m_buyCursor, 0, std::max(0, highest));
  m_sellCursor = std::clamp(m_sellCursor, 0, std::max(0, highest));
  Refresh();
}

void CQTPriceWnd4::KeyOrder(char side, bool shift, int cursor) {
  const bool stock = IsStockDeal(m_dealKind);
  if (shift) {
    if (!KeyEnabled(side == kOrderSideBuy ? kKeyBuyMarket : kKeySellMarket)) return;
    // A stock buys at limit-up and sells at limit-down from the keys; futures and options at market.
    const int type = stock ? (side == kOrderSideBuy ? kOrderPriceLimitUp : kOrderPriceLimitDown) : kOrderPriceMarket;
    m_owner->PlaceOrder(side, type, 0);
    return;
  }
  if (!KeyEnabled(side == kOrderSideBuy ? kKeyLeft : kKeyRight) || cursor < 0) return;
  // A cursor on a market row or the totals row carries no price: nothing is sent (never a limit order at the
  // market row's marker price).
  const int price = m_rows.GetPrice(cursor);
  if (price == 0 || price == CQTLadderRows::kMarketPrice) return;
  m_owner->PlaceOrder(side, kOrderPriceLimit, RowPrice(cursor));
}

void CQTPriceWnd4::OnLadderKey(UINT key, bool shift) {
  if (m_owner == nullptr) return;
  if (key == VK_ESCAPE || key == VK_HOME || key == VK_INSERT) {
    if (m_owner->OnHotKey(key) != 0 && key != VK_HOME) return;
  }
  if (m_keyEnable == 0 || Key() == nullptr) return;
  if (key >= kKeyPadFirstDigit && key <= kKeyPadLastDigit) {
    m_owner->SendDigit(static_cast<int>(key - kKeyPadFirstDigit));
    return;
  }
  // Shift+Left and Shift+Right come as the 5 and 7 keys' numbers when typed so.
  int number = FindKey(key);
  if (key == 0x25 || key == 0x27) number = key == 0x25 ? kKeyLeft : kKeyRight;
  if (number < 0) return;
  switch (number) {
    case kKeyCancelAll:
      m_owner->CancelSide(kOrderSideNone);
      break;
    case kKeyCancelBuys:
    case kKeyPadDivide:
      m_owner->CancelSide(kOrderSideBuy);
      break;
    case kKeyCancelSells:
    case kKeyPadMultiply:
      m_owner->CancelSide(kOrderSideSell);
      break;
    case kKeyCentre:
      if (m_centre == 0) {
        CenterLastPrice();
        Refresh();
      }
      break;
    case kKeyLeft:
      KeyOrder(kOrderSideBuy, shift, m_buyCursor);
      break;
    case kKeyRight:
      KeyOrder(kOrderSideSell, shift, m_sellCursor);
      break;
    case kKeyBuyMarket:
      KeyOrder(kOrderSideBuy, true, -1);
      break;
    case kKeySellMarket:
      KeyOrder(kOrderSideSell, true, -1);
      break;
    case kKeyUp:
      MoveCursors(-1, 1);
      break;
    case kKeyDown:
      MoveCursors(1, -1);
      break;
    default:
      break;
  }
}

BOOL CQTPriceWnd4::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && IsFooterCommand(id)) {
    RunCommand(id);
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CQTPriceWnd4::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_QTLADDER_COMMAND:
      RunCommand(static_cast<UINT>(wParam));
      return 1;
    case WM_QTLADDER_REFRESH:
      Refresh();
      return 1;
    case WM_KEYDOWN:
      OnLadderKey(static_cast<UINT>(wParam), GetAsyncKeyState(static_cast<int>(VK_SHIFT)) < 0);
      return 0;
    case WM_QTLADDER_PLACE_ORDER: {
      std::unique_ptr<QTLadderOrderRequest> request(reinterpret_cast<QTLadderOrderRequest*>(wParam));
      if (request != nullptr) PlaceAtPrice(request->side, request->price);
      return 1;
    }
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
