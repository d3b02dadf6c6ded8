/*
 * Keeps one strategy card: its rule, its two button windows, its rectangle and its fonts. The
 * rectangle is stored in unscrolled view coordinates; SetCardRect takes the scroll position off
 * when it moves the buttons, while DrawCard relies on the offsets its caller passes. CreateButtons
 * has to come before the SetCardRect call that is to place the buttons, since without both windows
 * that call only stores the rectangle.
 */
#include "trade/strategy/StrategyPane.h"

#include <algorithm>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/trade/TradeColors.h"
#include "platform/core/Object.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/views/ViewGradient.h"

namespace {

constexpr UINT kBuildCaption = 38977;
constexpr UINT kLookCaption = 38978;
constexpr int kInnerMargin = 8;
constexpr int kSecondButtonGap = 50;
constexpr int kCardMargin = 2;
constexpr int kTextMargin = 6;
constexpr int kDescriptionDown = 22;
constexpr int kNameHeight = 16;
constexpr int kRegularHeight = 12;
constexpr int kNameWeight = 600;
constexpr int kFrameLeft = 4, kFrameTop = 44, kFrameRight = 4, kFrameBottom = 26;
constexpr int kIconInset = 2;
// Trade colours of the card: the gradient's top and bottom and the text.
constexpr int kColorCardTop = 4;
constexpr int kColorCardBottom = 6;
constexpr int kColorCardText = 19;
constexpr COLORREF kFrameColor = 0x00A0A0A0;
constexpr UINT kCardText = DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;

}  // namespace

// Made on first use, which is why the const DrawCard can call this and m_fonts is mutable. The
// regular font's state stands for both. Negative heights ask for character height, not cell
// height.
CStrategyPane::CardFonts& CStrategyPane::Fonts() const {
  if (!m_fonts.regular.IsCreated()) {
    LOGFONT lf;
    lf.lfHeight = -kRegularHeight;
    m_fonts.regular.CreateFontIndirect(&lf);
    lf.lfHeight = -kNameHeight;
    lf.lfWeight = kNameWeight;
    m_fonts.name.CreateFontIndirect(&lf);
  }
  return m_fonts;
}

BOOL CStrategyPane::CreateRule(const CRuntimeClass* ruleClass, const std::string& target, const std::string& nearRef,
                               const std::string& nextRef) {
  // A refused class returns before m_rule is touched, so an earlier rule stays; past this test the
  // reset replaces it, even with null.
  if (ruleClass == nullptr || !ruleClass->IsDerivedFrom(RUNTIME_CLASS(CRuleBase))) return FALSE;
  m_rule.reset(dynamic_cast<CRuleBase*>(ruleClass->CreateObject()));
  if (m_rule) m_rule->SetSymbols(target, nearRef, nextRef);
  return m_rule ? TRUE : FALSE;
}

BOOL CStrategyPane::CreateButtons(CWnd* parent, UINT firstId, UINT secondId) {
  // The buttons get only their size here; their position at the origin lasts until SetCardRect
  // moves them.
  auto make = [parent](CButton& button, UINT id, UINT caption) {
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    item.id = static_cast<int>(id);
    item.text = LoadString(caption);
    item.rect = CRect(0, 0, kStrategyButtonWidth, kStrategyButtonHeight);
    item.style = BS_PUSHBUTTON;
    return button.CreateFromTemplate(item, parent);
  };
  make(m_first, firstId, kBuildCaption);
  make(m_second, secondId, kLookCaption);
  return HasButtons() ? TRUE : FALSE;
}

BOOL CStrategyPane::SetCardRect(const CRect& rect, int scrollY) {
  m_card = rect;
  if (!HasButtons()) return FALSE;
  CRect inner = rect;
  inner.DeflateRect(kInnerMargin, kInnerMargin);
  // For a card at 0,0 sized 232 by 243 the inner right and bottom are 224 and 235, so the first
  // button spans 178 to 224 and 213 to 235. The second lies 50 further left, at 128 to 174,
  // leaving a gap of 4.
  const CRect first(inner.right - kStrategyButtonWidth, inner.bottom - kStrategyButtonHeight, inner.right, inner.bottom);
  CRect second = first;
  second.OffsetRect(-kSecondButtonGap, 0);
  BOOL moved = FALSE;
  for (auto [button, place] : {std::pair<CButton*, CRect>{&m_first, first}, {&m_second, second}}) {
    CRect now;
    button->GetWindowRect(&now);
    ScreenToClient(button->GetParent()->GetSafeHwnd(), &now);
    // Brings the button's real position back to unscrolled coordinates for the comparison. With
    // scrollY 100 a button placed at 213 sits at 113, and 113 + 100 matches, so it is not moved. A
    // negative scroll counts as 0 here and in the move below.
    if (scrollY > 0) now.OffsetRect(0, scrollY);
    if (now != place) {
      CRect shown = place;
      shown.OffsetRect(0, -std::max(0, scrollY));
      button->MoveWindow(shown);
      moved = TRUE;
    }
  }
  return moved;
}

void CStrategyPane::DrawCard(CDC& dc, const StrategyIcon& icon, int offsetX, int offsetY) const {
  CRect card = m_card;
  card.OffsetRect(offsetX, offsetY);
  card.DeflateRect(kCardMargin, kCardMargin);
  FillViewGradient(dc, card, GetColor(kColorCardTop), GetColor(kColorCardBottom));
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF color = dc.SetTextColor(GetColor(kColorCardText));
  CRect text = card;
  text.DeflateRect(kTextMargin, kTextMargin);
  CRect description = text;
  description.OffsetRect(0, kDescriptionDown);
  // The fonts belong to the pane, so the device context never keeps one that is gone.
  CFont* old = dc.SelectObject(&Fonts().regular);
  dc.DrawText(m_strDescription, &description, kCardText);
  dc.SelectObject(&Fonts().name);
  CRect name = text;
  dc.DrawText(m_strName, &name, kCardText);
  dc.SelectObject(old != nullptr ? old : &Fonts().regular);
  // On a 232 by 243 card the text area is 8 to 224 by 8 to 235, so the frame is 12 to 220 by 52 to
  // 209. Its width of 208 less the icon inset on both sides leaves 204, the picture width
  // GetStrategyIcon uses for strategy strips.
  const CRect frame(text.left + kFrameLeft, text.top + kFrameTop, text.right - kFrameRight, text.bottom - kFrameBottom);
  dc.Draw3dRect(frame, kFrameColor, kFrameColor);
  // The pictures are made to the frame's inner size.
  if (icon) icon.images->Draw(&dc, icon.index, CPoint(frame.left + kIconInset, frame.top + kIconInset));
  dc.SetTextColor(color);
  dc.SetBkMode(mode);
}
