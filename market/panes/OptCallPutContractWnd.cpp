/*
 * Fetches, formats and draws ten option figures for a call and a put contract. Messages enter
 * through WindowProc: a contract message swaps that side's key in the pool, and RefreshValues
 * turns the key's fields and the calculator's results into the side's vector of texts. Painting
 * and printing share Draw, which reads these stored texts and lays them out as table columns, so a
 * change shows after a refresh followed by Repaint. The pool hands out the keys, and the window
 * keeps plain pointers to them, so a key removed from the pool must be replaced in its member too.
 */
#include "market/panes/OptCallPutContractWnd.h"

#include <cstdlib>
#include <utility>

#include "config/ColorSet.h"
#include "controls/PaneNotifyMessages.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "market/MarketConstants.h"
#include "market/panes/AvailableFace.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "quote/option/OptionConstants.h"

namespace {

// The text of an absent value. It is also compared against as a marker, so the tests below depend
// on this exact spelling.
constexpr const char* kNone = "--";
// This is -2^31, which a double holds exactly, so the equality test in FormatOptionField is
// reliable.
constexpr double kMissingNumber = -2147483648.0;

// The ten rows: the title's string and the calculator's field (0 for the rows of the contract's own fields).
struct Row {
  UINT title;
  int field;
};
// The order is the display order, and the row constants below index into it. RefreshValues sends
// rows 0 to 6 to the calculator and fills 7 to 9 by hand, so moving a row means changing the
// constants and that loop as well.
constexpr Row kRowsOf[COptCallPutContractWnd::kRows] = {
    {IDS_OPT_CONTRACT_DELTA, kOptContractDelta},       {IDS_OPT_CONTRACT_GAMMA, kOptContractGamma},
    {IDS_OPT_CONTRACT_VEGA, kOptContractVega},         {IDS_OPT_CONTRACT_THETA, kOptContractTheta},
    {IDS_OPT_CONTRACT_RHO, kOptContractRho},           {IDS_OPT_CONTRACT_IMPLIED, kOptContractImplied},
    {IDS_OPT_CONTRACT_THEORETICAL, kOptContractTheoretical}, {IDS_OPT_CONTRACT_LESS_THEORETICAL, 0},
    {IDS_OPT_CONTRACT_QUOTED_THEORETICAL, 0},          {IDS_OPT_CONTRACT_QUOTED_IMPLIED, 0},
};
constexpr int kRowLessTheoretical = 7;
constexpr int kRowQuotedTheoretical = 8;
constexpr int kRowQuotedImplied = 9;
constexpr int kRowTheoretical = 6;

// Two closed ranges of field numbers. A calculator field numbered outside both would make its row
// show "--".
bool IsCalculatorField(int field) {
  return (field >= kOptContractDelta && field <= kOptContractTheta) ||
         (field >= kOptContractImplied && field <= kOptContractRho);
}

}  // namespace

// Both value vectors start at full length: RefreshValues assigns by index without growing them,
// and Draw counts columns from the number of cells.
COptCallPutContractWnd::COptCallPutContractWnd()
    : m_callValues(kRows, kNone), m_putValues(kRows, kNone), m_pool(std::make_unique<CStockkeyPoolMgr>()) {
  for (const Row& row : kRowsOf) m_titles.push_back(LoadString(row.title));
  // The ANSI character set and the default precisions, quality and pitch are all 0.
  for (auto [font, face] : {std::pair{&m_titleFont, kOptContractTitleFace}, std::pair{&m_valueFont, kOptContractValueFace}})
    font->CreateFont(kOptContractFontHeight, kOptContractFontWidth, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0,
                     AvailableFaceOrDefault(face, "COptCallPutContractWnd"));
}

// The keys are dropped, not deleted, because they came from the pool, which is still alive while
// this body runs.
COptCallPutContractWnd::~COptCallPutContractWnd() {
  m_callKey = nullptr;
  m_putKey = nullptr;
}

std::vector<std::string> COptCallPutContractWnd::GetValues(BOOL call) const { return call ? m_callValues : m_putValues; }
std::vector<std::string> COptCallPutContractWnd::GetTitles() const { return m_titles; }

void COptCallPutContractWnd::InitPool() { m_pool->Init(std::string()); }

int COptCallPutContractWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // Without a stock manager the window is still created, but gets no notices. A refused
  // registration returns -1, which makes the creation fail.
  if (g_pStockMgr != nullptr) {
    if (!g_pStockMgr->AddNotifyWnd(GetSafeHwnd())) return -1;
    m_registered = true;
  }
  return 0;
}

void COptCallPutContractWnd::OnDestroy() {
  // Unregistering comes before the base handler, while the window handle is still valid. The flag
  // limits it to a registration that succeeded.
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = false;
  CWnd::OnDestroy();
}

void COptCallPutContractWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  Repaint();
}

void COptCallPutContractWnd::Repaint() {
  // The guard lets callers ask for a repaint before the window exists. UpdateWindow then paints at
  // once instead of waiting for the message queue.
  if (GetSafeHwnd() == nullptr) return;
  Invalidate(TRUE);
  UpdateWindow();
}

void COptCallPutContractWnd::SetFonts(const CFont* title, const CFont* value) {
  if (title == nullptr) return;
  LOGFONT lf{};
  if (title->GetLogFont(&lf) != 0) {
    // The old font is released only once the new description has been read, so a failed GetLogFont
    // keeps the present font. The owner's font is copied by its description, not shared.
    m_titleFont.DeleteObject();
    m_titleFont.CreateFontIndirect(&lf);
  }
  // Without a value font the digits take the title font.
  const CFont* source = value != nullptr ? value : title;
  if (source->GetLogFont(&lf) != 0) {
    m_valueFont.DeleteObject();
    m_valueFont.CreateFontIndirect(&lf);
  }
}

// Looks in the pool before adding, so two contracts on the same underlying share one key and its
// quote is requested when the key is first added. Null when the contract names no underlying or
// the pool gives no key.
CStockKey* COptCallPutContractWnd::UnderlyingOf(const CStockKey* contract) {
  if (contract == nullptr) return nullptr;
  const std::string spot = contract->GetAttr().GetSpotID(FALSE);
  if (spot.empty()) return nullptr;
  CStockKey* key = m_pool->FindPoolStockKey(spot);
  if (key != nullptr) return key;
  // The underlying's key stays in the pool beside the contracts: the calculator reads its price and volatility.
  key = m_pool->AddPoolStockKey(spot, 0, 1, 1, 0);
  if (key != nullptr) key->UpdateQuote();
  return key;
}

std::string COptCallPutContractWnd::FormatOptionField(int field, const CStockKey* contract, const CStockKey* underlying) {
  std::string text = kNone;
  if (contract == nullptr || underlying == nullptr || !IsCalculatorField(field)) return text;
  // Without the underlying's price there is nothing to value the contract at.
  std::string price;
  if (underlying->GetFieldString(kOptContractLastPrice, price, 0) == kMissingInt || price.empty() || price == kNone)
    return kNone;
  // The underlying's historical volatility (a fraction a year) is the calculator's volatility in %; without one
  // the calculator implies it from the contract's own price.
  std::vector<double> inputs;
  std::string volatility;
  // With a volatility text of "0.25" the calculator receives 25. When the field is absent the
  // input list stays empty.
  if (underlying->GetFieldString(kOptContractUnderlyingVolatility, volatility, 0) != kMissingInt &&
      !volatility.empty() && volatility != kNone)
    inputs.push_back(std::atof(volatility.c_str()) * kOptContractPercent);
  // The calculator answers twice, by number and by text. Either can say that there is no result,
  // so both are tested before the number is formatted.
  const double value = contract->GetOptFieldString(field, underlying, inputs, text, 0, true);
  if (value == kMissingNumber) return kNone;
  if (EqualsNoCase(text, kNone)) return text;
  // Gamma gets four decimals because it is often small: 0.0123 would shrink to 0.01 with two.
  return StrFormat(field == kOptContractGamma ? "%.4f" : "%.2f", value);
}

// Works on the displayed texts, so the difference agrees with the rounded theoretical price on
// screen: "12.5" less "11.80" gives "0.70". A missing operand gives "--" instead of counting as 0.
std::string COptCallPutContractWnd::PriceLessTheoretical(const std::string& last, const std::string& theoretical) {
  if (last.empty() || last == kNone || theoretical.empty() || theoretical == kNone) return kNone;
  return StrFormat("%.2f", std::atof(last.c_str()) - std::atof(theoretical.c_str()));
}

// Rebuilds one side's texts without painting; the callers repaint. FALSE means that the side has
// no contract, and its texts are left as they were.
BOOL COptCallPutContractWnd::RefreshValues(BOOL call) {
  CStockKey* key = call ? m_callKey : m_putKey;
  if (key == nullptr) return FALSE;
  std::vector<std::string>& values = call ? m_callValues : m_putValues;
  const CStockKey* underlying = UnderlyingOf(key);
  for (int row = 0; row < kRowLessTheoretical; ++row)
    values[static_cast<size_t>(row)] = FormatOptionField(kRowsOf[row].field, key, underlying);
  std::string last;
  key->GetFieldString(kOptContractLastPrice, last, 0);
  // Must follow the loop, which has just written row 6, the theoretical price used here.
  values[kRowLessTheoretical] = PriceLessTheoretical(last, values[kRowTheoretical]);
  key->GetFieldString(kOptContractQuotedTheoretical, values[kRowQuotedTheoretical], 0);
  key->GetFieldString(kOptContractQuotedImplied, values[kRowQuotedImplied], 0);
  return TRUE;
}

// Null or empty text clears the side. The result is 1 when a new contract was taken, and 0 when
// the side was cleared or already showed this contract.
LRESULT COptCallPutContractWnd::OnSetSymbol(BOOL call, const char* symbol) {
  const std::string id = symbol != nullptr ? symbol : "";
  // A reference to the member pointer, so the assignment below replaces the side's key itself.
  CStockKey*& key = call ? m_callKey : m_putKey;
  if (key != nullptr && EqualsNoCase(key->GetSymbolID(), id)) return 0;
  CStockKey* other = call ? m_putKey : m_callKey;
  // The other side may be the same contract: its key stays in the pool.
  if (key != nullptr && (other == nullptr || other != key)) m_pool->RemovePoolStockKey(key->GetSymbolID());
  key = id.empty() ? nullptr : m_pool->AddPoolStockKey(id, 0, 1, 1, 0);
  std::vector<std::string>& values = call ? m_callValues : m_putValues;
  // Resetting first keeps the former contract's figures from staying under the new one, and is all
  // that a cleared side needs.
  values.assign(kRows, kNone);
  if (key == nullptr) {
    Repaint();
    return 0;
  }
  key->UpdateQuote();
  RefreshValues(call);
  Repaint();
  return 1;
}

LRESULT COptCallPutContractWnd::OnDataNotify(WPARAM type, LPARAM payload) {
  if (type == kHqsInfoData) {
    if (payload == 0) return 0;
    // An info notice begins with a 16-bit kind. The two accepted kinds refresh both sides without
    // asking whether either contract is concerned; other kinds end here and do not reach the pool.
    const auto kind = *reinterpret_cast<const unsigned short*>(payload);
    if (kind != kOptContractInfoKindFirst && kind != kOptContractInfoKindLast) return 0;
    RefreshValues(TRUE);
    RefreshValues(FALSE);
    Repaint();
    return 0;
  }
  const void* data = reinterpret_cast<const void*>(payload);
  // The pool's underlyings take the notice too: the calculator reads their prices.
  m_pool->DoHQSDataNotify(static_cast<int>(type), data);
  for (BOOL call : {TRUE, FALSE}) {
    CStockKey* key = call ? m_callKey : m_putKey;
    // Searches the pool without adding, unlike UnderlyingOf, so a notice creates no keys at this
    // point.
    const CStockKey* underlying = key != nullptr ? m_pool->FindPoolStockKey(key->GetAttr().GetSpotID(FALSE)) : nullptr;
    if (key == nullptr) continue;
    // A side is recalculated when its contract or its underlying answers non-zero. The underlying
    // is asked only if the contract answered 0.
    if (key->OnHQSDataNotify(static_cast<int>(type), data) != 0 ||
        (underlying != nullptr && underlying->OnHQSDataNotify(static_cast<int>(type), data) != 0)) {
      RefreshValues(call);
      Repaint();
    }
  }
  return 0;
}

LRESULT COptCallPutContractWnd::OnReload() {
  std::string list;
  // Joins the symbols with a comma between them, giving "A,B" for two contracts and "A" for one.
  for (CStockKey* key : {m_callKey, m_putKey})
    if (key != nullptr) list += (list.empty() ? "" : ",") + key->GetSymbolID();
  if (list.empty()) return 0;
  m_pool->UpdateStocksData(1, list);
  for (BOOL call : {TRUE, FALSE}) {
    if (CStockKey* key = call ? m_callKey : m_putKey) {
      key->UpdateQuote();
      RefreshValues(call);
    }
  }
  Repaint();
  return 0;
}

void COptCallPutContractWnd::Draw(CDC* dc) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Sized for the widest layout, three columns, and cut to the real number of cells further down.
  std::vector<COLORREF> colours(static_cast<size_t>(kRows) * 3, kOptContractDefaultText);
  if (CColorSet* set = GetWndColorSet(this)) {
    dc->FillSolidRect(client, set->GetColor(kOptContractClrBackground));
    colours.assign(colours.size(), set->GetColor(kOptContractClrText));
  }
  std::vector<std::string> cells;
  std::vector<CFont*> fonts;
  // Cells run column by column: row r of column c is at c * 10 + r, so row 7 of the put column
  // with both sides shown is cell 27.
  auto column = [&](const std::vector<std::string>& texts, CFont* font) {
    cells.insert(cells.end(), texts.begin(), texts.end());
    fonts.insert(fonts.end(), texts.size(), font);
  };
  switch (m_displayMode) {
    case kModeBoth:
      column(m_callValues, &m_valueFont);
      column(m_titles, &m_titleFont);
      column(m_putValues, &m_valueFont);
      break;
    case kModeCall:
    case kModePut:
      column(m_titles, &m_titleFont);
      column(m_displayMode == kModeCall ? m_callValues : m_putValues, &m_valueFont);
      break;
    default:
      // SetDisplayMode accepts any number; an unknown mode leaves just the background.
      return;
  }
  // Gives 3 for both sides and 2 for one side, the two counts that COptDataTable::LayoutMeasured
  // accepts.
  const int columns = static_cast<int>(cells.size()) / kRows;
  colours.resize(cells.size());
  const std::vector<UINT> formats(cells.size(), DT_CENTER);
  m_table.SetMeasureFonts(&m_titleFont, &m_valueFont);
  m_table.SetSize(kRows, columns);
  m_table.SetFonts(&fonts);
  m_table.SetColors(&colours);
  m_table.SetFormats(&formats);
  m_table.SetTexts(&cells);
  m_table.Draw(dc, client);
}

void COptCallPutContractWnd::OnPaint(CDC& dc) { Draw(&dc); }

void COptCallPutContractWnd::Print(CDC* dc) {
  if (dc != nullptr) Draw(dc);
}

LRESULT COptCallPutContractWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_OPT_SET_CALL_CONTRACT:
      // The symbol travels as a pointer in wParam, so it must stay valid until the message has
      // been handled; OnSetSymbol copies the text.
      return OnSetSymbol(TRUE, reinterpret_cast<const char*>(wParam));
    case WM_OPT_SET_PUT_CONTRACT:
      return OnSetSymbol(FALSE, reinterpret_cast<const char*>(wParam));
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(wParam, lParam);
    case WM_PANE_COLORS_CHANGED:
      Repaint();
      return 0;
    case WM_PANE_RELOAD:
      return OnReload();
    case WM_OPT_SET_CONTRACT_MODE:
      SetDisplayMode(static_cast<int>(wParam));
      Repaint();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
