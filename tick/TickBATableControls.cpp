// The bid/ask detail table's controls of an index: the four market buttons, the choice of leaving the orders at
// the limits out, their layout above the statistics and the market's title band.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/CellTextWidth.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

// The pictures of the market buttons, markets 1 to 4 (the colour style's picture is the id plus the style).
constexpr UINT kMarketBitmaps[kBATableMarketLast] = {kBATableBitmapMarket1, kBATableBitmapMarket2,
                                                     kBATableBitmapMarket3, kBATableBitmapMarket4};
constexpr const char* kControlsCjkSample = "國";

}  // namespace

BOOL CTickBATableWnd::CreateIndexControls() {
  const UINT texts[2] = {kBATableStrLeaveOut, kBATableStrKeepIn};
  for (int i = 0; i < 2; ++i) {
    m_radios[i] = std::make_unique<CButton>();
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    item.id = static_cast<int>(kBATableRadioLeaveOut) + i;
    item.text = LoadString(texts[i]);
    item.style = BS_AUTORADIOBUTTON;
    if (!m_radios[i]->CreateFromTemplate(item, this)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBATableWnd: the limit-order choice %d cannot be made", i);
      return FALSE;
    }
    m_radios[i]->ShowWindow(SW_HIDE);
  }
  m_radios[0]->SetCheck(BST_CHECKED);
  ApplyChoiceColours();
  for (int m = 0; m < kBATableMarketLast; ++m) {
    m_marketButtons[m] = std::make_unique<CKVTwoStateBtn>();
    if (!m_marketButtons[m]->Create(WS_CHILD, CRect(0, 0, 0, 0), this, kBATableMarketButton1 + static_cast<UINT>(m))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBATableWnd: the button of market %d cannot be made", m + 1);
      return FALSE;
    }
  }
  LoadMarketBitmaps();
  return TRUE;
}

void CTickBATableWnd::ApplyChoiceColours() {
  // The texts take the table's plain colour on its background from the start: a table shown before any colour
  // change of its pane drew them in the toolkit's black on the table's dark background.
  CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  const COLORREF text = colours->GetColor(kTSColorPlain), back = colours->GetColor(kTSColorBack);
  for (auto& radio : m_radios)
    if (radio != nullptr && radio->GetSafeHwnd() != nullptr) {
      radio->SetTextColors(text, back, text, back, TRUE);
      radio->Invalidate();
    }
}

void CTickBATableWnd::LoadMarketBitmaps() {
  CColorSet* colours = GetColorSet();
  const int style = colours != nullptr ? std::max(colours->GetActiveStyle(), 0) : 0;
  for (int m = 0; m < kBATableMarketLast; ++m) {
    if (m_marketButtons[m] == nullptr) continue;
    m_marketBitmaps[m] = std::make_unique<CBitmap>();
    // A style without pictures of its own shows the first style's.
    const UINT id = kMarketBitmaps[m] + static_cast<UINT>(style);
    if (!m_marketBitmaps[m]->LoadFromFile(GetResBitmapPath(id)) &&
        !m_marketBitmaps[m]->LoadFromFile(GetResBitmapPath(kMarketBitmaps[m]))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickBATableWnd: the picture %u of market %d cannot be read", id, m + 1);
      m_marketButtons[m]->SetBitmap(nullptr);
      continue;
    }
    m_marketButtons[m]->SetBitmap(m_marketBitmaps[m].get());
  }
}

void CTickBATableWnd::LoadModeSettings() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  m_market = std::clamp(data->GetBAMarket(), kBATableMarketFirst, kBATableMarketLast);
  CColorSet* colours = GetColorSet();
  if (colours == nullptr || colours->GetActiveStyle() < 0) return;
  for (int m = 0; m < kBATableMarketLast; ++m)
    if (m_marketButtons[m] != nullptr) m_marketButtons[m]->SetState(m + 1 == m_market ? 1 : 0);
  m_noUpDown = data->GetNoUpDown() != 0;
  if (m_radios[0] != nullptr) m_radios[0]->SetCheck(m_noUpDown ? BST_CHECKED : BST_UNCHECKED);
  if (m_radios[1] != nullptr) m_radios[1]->SetCheck(m_noUpDown ? BST_UNCHECKED : BST_CHECKED);
}

void CTickBATableWnd::UpdateButtonFonts() {
  CTickModeData* data = GetModeData();
  if (data == nullptr) return;
  CFontRef font = data->GetFontRef(0);
  if (font == nullptr) return;
  for (auto& radio : m_radios)
    if (radio != nullptr) radio->SetFont(&font->GetFont());
}

void CTickBATableWnd::LayoutControls() {
  const CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  const bool index = key != nullptr && key->GetAttr().GetSymbolType() == kBATableIndexType && data != nullptr;
  m_titleBand = m_headerBand = CRect();
  if (!index || GetSafeHwnd() == nullptr) {
    for (auto& radio : m_radios)
      if (radio != nullptr) {
        radio->MoveWindow(CRect());
        radio->ShowWindow(SW_HIDE);
      }
    for (auto& button : m_marketButtons)
      if (button != nullptr) {
        button->MoveWindow(CRect());
        button->ShowWindow(SW_HIDE);
      }
    return;
  }
  CRect area;
  GetClientRect(&area);
  area.DeflateRect(1, 1);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFontRef font = data->GetFontRef(0);
  auto width = [&](const std::string& text) { return CellTextWidth(&dc, font, text) - 1; };
  const std::string leaveOut = LoadString(kBATableStrLeaveOut);
  const std::string keepIn = LoadString(kBATableStrKeepIn);
  const int textHeight = std::max(GetFontHeight(&dc, 0, FALSE, FALSE), 1);
  const int rowHeight = std::max(kBATableControlRow, textHeight);
  const int top = area.top;
  for (int m = 0; m < kBATableMarketLast; ++m) {
    if (m_marketButtons[m] == nullptr) continue;
    const int left = area.left + m * (kBATableMarketButtonWidth + kBATableMarketButtonGap);
    const int y = top + (rowHeight - kBATableMarketButtonHeight) / 2;
    m_marketButtons[m]->MoveWindow(CRect(left, y, left + kBATableMarketButtonWidth, y + kBATableMarketButtonHeight));
    m_marketButtons[m]->ShowWindow(SW_SHOW);
  }
  // The choice stands right of the buttons: "keep in" at the right edge, "leave out" before it.
  const int cjk = width(kControlsCjkSample);
  const int g = cjk * 3 / 2;
  const int x2 = std::max(area.left + g + width(leaveOut) + kBATableButtonsRoom,
                          std::max(area.right - g - width(keepIn), 0));
  const int left1 = std::max(area.left + kBATableButtonsRoom, std::max(x2 - cjk - g - width(leaveOut), 0));
  const CRect radio1(left1, top, left1 + g + width(leaveOut), top + rowHeight);
  if (m_radios[0] != nullptr) {
    m_radios[0]->MoveWindow(radio1);
    m_radios[0]->ShowWindow(SW_SHOW);
  }
  if (m_radios[1] != nullptr) {
    m_radios[1]->MoveWindow(CRect(x2, top, area.right, top + rowHeight));
    m_radios[1]->ShowWindow(SW_SHOW);
  }
  m_titleBand = CRect(area.left, radio1.bottom + kBATableBandGap, area.right,
                      radio1.bottom + kBATableBandGap + 2 * textHeight + 2 * kBATableBandGap);
  m_headerBand = m_titleBand;
}

void CTickBATableWnd::OnMarketButton(int market) {
  if (market < kBATableMarketFirst || market > kBATableMarketLast) return;
  for (int m = 0; m < kBATableMarketLast; ++m)
    if (m_marketButtons[m] != nullptr) m_marketButtons[m]->SetState(m + 1 == market ? 1 : 0);
  const bool changed = market != m_market;
  m_market = market;
  if (CTickModeData* data = GetModeData()) data->SetBAMarket(market);
  if (changed && GetSafeHwnd() != nullptr) Invalidate();
}

void CTickBATableWnd::OnNoUpDownChanged(UINT id) {
  // The pair is one group: the one clicked is checked, the other not.
  const bool leaveOut = id == kBATableRadioLeaveOut;
  if (m_radios[0] != nullptr) m_radios[0]->SetCheck(leaveOut ? BST_CHECKED : BST_UNCHECKED);
  if (m_radios[1] != nullptr) m_radios[1]->SetCheck(leaveOut ? BST_UNCHECKED : BST_CHECKED);
  const bool changed = leaveOut != m_noUpDown;
  m_noUpDown = leaveOut;
  if (CTickModeData* data = GetModeData()) data->SetNoUpDown(leaveOut ? 1 : 0);
  if (changed && GetSafeHwnd() != nullptr) Invalidate();
}

BOOL CTickBATableWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED) return CTickChildWnd::OnCommand(wParam, lParam);
  if (id == kBATableRadioLeaveOut || id == kBATableRadioKeepIn) {
    OnNoUpDownChanged(id);
    return TRUE;
  }
  if (id >= kBATableMarketButton1 && id < kBATableMarketButton1 + kBATableMarketLast) {
    OnMarketButton(static_cast<int>(id - kBATableMarketButton1) + 1);
    return TRUE;
  }
  return CTickChildWnd::OnCommand(wParam, lParam);
}
