#include "tick/TickPMSTSWnd.h"

#include <algorithm>
#include <string>

#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "tick/PaneFontCopy.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

CTickPMSTSWnd::CTickPMSTSWnd() {
  SetColumnSet(0, {kTSCodeTime, kTSCodeBid, kTSCodeAsk, kTSCodePrice, kTSCodeVolume});
  for (int set = 1; set < kTSColumnSets; ++set) SetColumnSet(set, {});
  m_frequency = kTSFreqPreMarket;
  m_ownData = std::make_unique<CTickModeData>();
}

CTickPMSTSWnd::~CTickPMSTSWnd() = default;

CTickModeData* CTickPMSTSWnd::GetModeData() const { return m_ownData.get(); }

CWnd* CTickPMSTSWnd::GetOwnerPane() const {
  if (const auto* parent = dynamic_cast<const CTickChildWnd*>(GetParent())) return parent->GetOwnerPane();
  return CTickTSWnd::GetOwnerPane();
}

void CTickPMSTSWnd::SyncFonts() {
  CTickPaneWnd* pane = FindOwnerPane();
  CTickModeData* from = pane != nullptr ? pane->GetTickModeData() : nullptr;
  if (from == nullptr || !m_ownData) return;
  m_ownData->SetFontSize(from->GetFontSize());
  m_ownData->SetTextFontFace(from->GetTextFontFace());
  m_ownData->SetDigitFontFace(from->GetDigitFontFace());
}

void CTickPMSTSWnd::SetupModeData() {
  if (!m_ownData) return;
  if (const CStockKey* key = GetStockKey()) m_ownData->SetSymbolID(key->GetSymbolID(), TRUE, 0);
  m_ownData->SetSubchart(kTSPreMarketSubchart);
  m_ownData->SetLatestAtTop(0);
  CopyTickPaneFonts(FindOwnerPane(), *m_ownData);
}

int CTickPMSTSWnd::OnCreate(LPCREATESTRUCT createStruct) {
  SetupModeData();
  return CTickTSWnd::OnCreate(createStruct);
}

void CTickPMSTSWnd::OnSettingsChanged() {
  SyncFonts();
  CTickTSWnd::OnSettingsChanged();
}

void CTickPMSTSWnd::OnActivateChild(int flag) {
  SyncFonts();
  CTickTSWnd::OnActivateChild(flag);
}

std::string CTickPMSTSWnd::GetPreMarketCellText(int row, int code, int* textColor, int* backColor) {
  int text = kTickValueEvenColor, back = kTSColorBack;
  std::string shown;
  const CStockKey* key = GetStockKey();
  if (key != nullptr && row >= 0 && row < static_cast<int>(GetShownList().size())) {
    const int entry = GetShownList()[static_cast<size_t>(row)];
    if (code == kTSCodeVolume) {
      int value = 0;
      shown = VolumeText(entry, code, value);
      if (value == 0) shown = LoadString(kTSStrMissing);
    } else {
      const int value = GetTickFieldText(entry, code, shown, 0);
      const CStockAttr& attr = key->GetAttr();
      // A pre-market bid or ask may be any value a futures spread allows (type 6, sub-type 1), else above 0.
      if (value == kTSMarketPrice)
        shown = LoadString(kTSStrMarketPrice);
      else if (!IsValidFieldValue(value, attr.GetSymbolType(), attr.GetSubType()))
        shown = LoadString(kTSStrMissing);
      else if (value != key->GetField(kFieldLimitUp) && value != key->GetField(kFieldLimitDown) &&
               !IsValidFieldValue(key->GetField(kFieldReference), attr.GetSymbolType(), attr.GetSubType()))
        text = kTickValueEvenColor;
      else
        PriceColors(value, text, back);
    }
  }
  if (textColor != nullptr) *textColor = text;
  if (backColor != nullptr) *backColor = back;
  return shown;
}

void CTickPMSTSWnd::DrawBidAskCell(const CellArgs& a) {
  if (a.limit < a.cell.left) return;
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  int text = 0, back = 0;
  const std::string shown = GetPreMarketCellText(a.row, a.code, &text, &back);
  DrawCellInFont(a, shown, cell, text, back);
}

void CTickPMSTSWnd::DrawVolumeCell(const CellArgs& a) {
  if (GetTickFieldValue(GetShownList()[static_cast<size_t>(a.row)], kTSCodeVolume) != 0) {
    CTickTSWnd::DrawVolumeCell(a);
    return;
  }
  if (a.limit < a.cell.left) return;
  CRect cell = a.cell;
  cell.right = std::min(cell.right, a.limit);
  DrawCellInFont(a, GetPreMarketCellText(a.row, a.code, nullptr, nullptr), cell, kTickValueEvenColor, kTSColorBack);
}
