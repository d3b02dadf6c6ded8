// The ten-level board: its kinds and view, the table rectangle, the layout of its button and scroll bar, the
// view button and the scrolling, and its fields' labels, texts and looks.
#include "tick/TickBestBuySellExWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/base/KVLog.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/ScrollSteps.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// The last scroll position of each view: 22 rows in one column, 11 in each of two.
constexpr int kExRangeSingle = 21;
constexpr int kExRangeDouble = 10;
// The tick layout whose caption stands over the sub-windows, and the caption's measures.
constexpr int kExCaptionLayout = 3;
constexpr int kExCaptionScale = 108;
constexpr int kExCaptionPad = 2;
constexpr int kExCaptionWithoutData = 5;
constexpr int kExCaptionGap = 4;

}  // namespace

CTickBestBuySellExWnd::CTickBestBuySellExWnd()
    : m_scrollBar(std::make_unique<CFlatScrollbar>()), m_viewButton(std::make_unique<CKVTwoStateBtn>()) {}

CTickBestBuySellExWnd::~CTickBestBuySellExWnd() {
  if (m_viewButton->GetSafeHwnd() != nullptr) m_viewButton->DestroyWindow();
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->DestroyWindow();
}

// ---- Fields ------------------------------------------------------------------------------------------------------

int CTickBestBuySellExWnd::LevelPriceField(bool bid, int level) {
  if (level <= kBoardLevels) return (bid ? kFieldBookBidPrice : kFieldBookAskPrice) + level - 1;
  return (bid ? kBoardFieldBidPrice6 : kBoardFieldAskPrice6) + level - kBoardLevels - 1;
}

UINT CTickBestBuySellExWnd::LevelLabelId(bool bid, int level) {
  return (bid ? kExStrBidLevel1 : kExStrAskLevel1) + static_cast<UINT>(level - 1);
}

std::string CTickBestBuySellExWnd::GetTitleText(int titleId) {
  if (GetStockKey() == nullptr) return std::string();
  if (titleId == kBoardTitleBid) return LoadString(kTSStrBid);
  if (titleId == kBoardTitleAsk) return LoadString(kTSStrAsk);
  if (titleId == kBoardFieldBidSummary) return LoadString(kExStrBidSummary);
  if (titleId == kBoardFieldAskSummary) return LoadString(kExStrAskSummary);
  for (int level = 1; level <= kExBoardLevels; ++level) {
    if (titleId == LevelPriceField(true, level)) return LoadString(LevelLabelId(true, level));
    if (titleId == LevelPriceField(false, level)) return LoadString(LevelLabelId(false, level));
  }
  return std::string();
}

int CTickBestBuySellExWnd::GetFieldText(int field, std::string& text) {
  const int value = CTickBestBuySellWnd::GetFieldText(field, text);
  // A summary price of 0 is no price.
  if ((field == kBoardFieldBidSummary || field == kBoardFieldAskSummary) && (value == 0 || value == kMissingInt))
    text = "--";
  return value;
}

CTickBestBuySellWnd::CellLook CTickBestBuySellExWnd::GetFieldLook(int field, int mode) {
  const bool summaryPrice = field == kBoardFieldBidSummary || field == kBoardFieldAskSummary;
  const bool summaryVolume = field == kBoardFieldBidSummaryVolume || field == kBoardFieldAskSummaryVolume;
  if (!summaryPrice && !summaryVolume) return CTickBestBuySellWnd::GetFieldLook(field, mode);
  CellLook look;
  look.backColor = kExColorSummaryBand;
  look.textColor = kBoardColorText;
  const int value = GetFieldText(field, look.text);
  const CStockKey* key = GetStockKey();
  if (summaryPrice && key != nullptr && value != 0 && value != kMissingInt) {
    const int reference = key->GetField(kFieldReference);
    if (reference != kMissingInt && reference > 0)
      look.textColor = value > reference ? kTickValueUpColor : value < reference ? kTickValueDownColor : kTickValueEvenColor;
  }
  return look;
}

void CTickBestBuySellExWnd::CollectShownQuote(const CStockKey* key, std::vector<int>& quote) {
  CTickBestBuySellWnd::CollectShownQuote(key, quote);
  for (int level = kBoardLevels + 1; level <= kExBoardLevels; ++level)
    for (bool bid : {true, false}) {
      quote.push_back(key->GetField(LevelPriceField(bid, level)));
      quote.push_back(key->GetField(LevelPriceField(bid, level) + kExVolumeOffset));
    }
  for (int field : {kBoardFieldBidSummary, kBoardFieldAskSummary, kBoardFieldBidSummaryVolume, kBoardFieldAskSummaryVolume})
    quote.push_back(key->GetField(field));
}

// ---- Kinds and views ---------------------------------------------------------------------------------------------

BOOL CTickBestBuySellExWnd::GetBoardKind(const CStockKey* key, int& kind) {
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  const int exchange = key->GetAttr().GetExchID();
  if (type == 1 || type == 6 || type == 9)
    kind = 1;
  else if (type == kTickHongKongSymbolType)
    kind = (exchange == 8 || exchange == 9) && IsExchangeLoginCode(exchange) ? kExViewSingle : 2;
  else
    kind = 0;
  if (kind == kExViewSingle && m_view == kExViewDouble) kind = kExViewDouble;
  return TRUE;
}

int CTickBestBuySellExWnd::CurrentKind() {
  int kind = 0;
  const CStockKey* key = GetStockKey();
  if (key == nullptr || !GetBoardKind(key, kind)) return 0;
  return kind;
}

int CTickBestBuySellExWnd::StoredView() const {
  const CTickModeData* data = GetOwnerPane() != nullptr ? GetModeData() : nullptr;
  return data != nullptr ? data->GetBestBuySellQdtType() : kExViewSingle;
}

int CTickBestBuySellExWnd::GetScrollRangeMax() const {
  return m_view == kExViewDouble ? kExRangeDouble : kExRangeSingle;
}

BOOL CTickBestBuySellExWnd::IsSummaryShown() const {
  const CStockKey* key = GetStockKey();
  return key != nullptr && key->GetAttr().GetExchID() == kExExchangeNoSummary ? FALSE : TRUE;
}

// ---- Geometry ----------------------------------------------------------------------------------------------------

int CTickBestBuySellExWnd::GetRowHeight() const {
  // The pane's direct child holding this window sets the rows' height, as the window beside it does.
  const CWnd* pane = FindOwnerPane();
  const CWnd* child = this;
  while (child != nullptr && pane != nullptr && child->GetParent() != pane) child = child->GetParent();
  if (child == nullptr || dynamic_cast<const CTickChildWnd*>(child) == nullptr) return 0;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return RowHeight(&dc);
}

CRect CTickBestBuySellExWnd::CalcTableRect() {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  CTickModeData* data = GetModeData();
  if (data == nullptr || data->GetLayout() != kExCaptionLayout) return client;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int caption = kExCaptionWithoutData;
  int clock = 0;
  CFontRef larger = data->GetLargerFontRef(0), largerDigits = data->GetLargerFontRef(1);
  CFontRef smallerDigits = data->GetSmallerFontRef(1);
  const int face = larger != nullptr ? larger->CalcTextSizeCached(&dc, "國").cy : 0;
  const int digit = largerDigits != nullptr ? largerDigits->CalcTextSizeCached(&dc, "0").cy : 0;
  caption = std::max(face, digit) * kExCaptionScale / 100 + kExCaptionPad;
  if (smallerDigits != nullptr) clock = smallerDigits->CalcTextSizeCached(&dc, "00:00").cy;
  client.top += clock / 2 + caption + kExCaptionGap;
  return client;
}

void CTickBestBuySellExWnd::LayoutScrollBar() {
  m_table = CalcTableRect();
  if (m_scrollBar->GetSafeHwnd() == nullptr || m_viewButton->GetSafeHwnd() == nullptr) return;
  m_viewButton->MoveWindow(CRect(m_table.right - kExButtonSize, m_table.bottom - kExButtonSize, m_table.right,
                                 m_table.bottom));
  m_viewButton->ShowWindow(SW_SHOW);
  m_scrollBar->MoveWindow(CRect(m_table.right - kTSBarWidth, m_table.top, m_table.right, m_table.bottom - kExButtonSize));
  const int height = GetRowHeight();
  const int visible = height > 0 ? std::max(m_table.Height() - kExButtonSize, 0) / height : 0;
  const int range = GetScrollRangeMax();
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  info.nMax = range;
  info.nPage = static_cast<UINT>(std::max(visible, 0));
  info.nPos = 0;
  m_scrollBar->SetScrollInfo(&info, TRUE);
  // Every row in sight: the bar stays, greyed, so the corner keeps its look.
  m_scrollBar->EnableWindow(visible > range ? FALSE : TRUE);
  m_scrollBar->ShowWindow(SW_SHOW);
}

void CTickBestBuySellExWnd::SetButtonChecked() {
  if (m_viewButton->GetSafeHwnd() != nullptr) m_viewButton->SetState(CurrentKind() == kExViewSingle ? 1 : 0);
}

void CTickBestBuySellExWnd::LayoutForKind() {
  const int kind = CurrentKind();
  if (kind == kExViewSingle || kind == kExViewDouble) {
    LayoutScrollBar();
    SetButtonChecked();
    return;
  }
  m_table = CalcTableRect();
  if (m_viewButton->GetSafeHwnd() != nullptr) m_viewButton->ShowWindow(SW_HIDE);
  if (m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
}

// ---- Life cycle and notifications --------------------------------------------------------------------------------

int CTickBestBuySellExWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickBestBuySellWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_scrollBar->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kExScrollBarId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBestBuySellExWnd: the scroll bar cannot be made");
    return -1;
  }
  if (CColorSet* colours = GetColorSet()) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  m_scrollBar->ShowWindow(SW_HIDE);
  // The button draws its own two glyphs: one square for the two columns, two for the single column.
  if (!m_viewButton->Create(kExViewButtonStyle & ~WS_VISIBLE, CRect(0, 0, 0, 0), this, kExViewButtonId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBestBuySellExWnd: the view button cannot be made");
    return -1;
  }
  m_viewButton->SetState(0);
  return 0;
}

void CTickBestBuySellExWnd::OnSymbolChanged() {
  m_picture.Forget();
  if (GetSafeHwnd() != nullptr) LayoutForKind();
  CTickBestBuySellWnd::OnSymbolChanged();
}

void CTickBestBuySellExWnd::OnSettingsChanged() {
  // Fonts and colours may have changed in place.
  m_picture.Forget();
  if (GetSafeHwnd() != nullptr) LayoutForKind();
  Invalidate();
}

void CTickBestBuySellExWnd::OnPaneRefresh() {
  m_picture.Forget();
  CColorSet* colours = GetWndColorSet(this);
  if (colours == nullptr) colours = GetColorSet();
  if (colours != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  RedrawNow();
}

void CTickBestBuySellExWnd::OnActivateChild(int flag) {
  if (GetStockKey() == nullptr) return;
  m_view = StoredView();
  if (flag != 0) OnSymbolChanged();
}

void CTickBestBuySellExWnd::OnSize(UINT type, int cx, int cy) {
  CTickBestBuySellWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx != 0 && cy != 0) LayoutForKind();
}

void CTickBestBuySellExWnd::OnViewButton() {
  if (GetColorSet() == nullptr) return;
  m_view = m_view == kExViewSingle ? kExViewDouble : kExViewSingle;
  LayoutScrollBar();
  RedrawNow();
  if (CTickModeData* data = GetOwnerPane() != nullptr ? GetModeData() : nullptr) data->SetBestBuySellQdtType(m_view);
  if (m_viewButton->GetSafeHwnd() != nullptr) m_viewButton->SetState(m_view == kExViewSingle ? 1 : 0);
}

void CTickBestBuySellExWnd::OnVScroll(UINT code, int track) {
  if (m_scrollBar->GetSafeHwnd() == nullptr) return;
  SCROLLINFO info;
  m_scrollBar->GetScrollInfo(&info, SIF_ALL);
  const int pos = ScrolledPosition(code, info, track);
  if (pos == info.nPos) return;
  m_scrollBar->SetScrollPos(pos, TRUE);
  RedrawNow();
}

LRESULT CTickBestBuySellExWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kExViewButtonId) {
    OnViewButton();
    return 0;
  }
  if (message == WM_VSCROLL && m_scrollBar->GetSafeHwnd() != nullptr &&
      reinterpret_cast<HWND>(lParam) == m_scrollBar->GetSafeHwnd()) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickBestBuySellWnd::WindowProc(message, wParam, lParam);
}
