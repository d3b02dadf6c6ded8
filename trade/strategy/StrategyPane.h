#pragma once
// One card of an option strategy template on the strategy page: the template's name, description and icon on a
// gradient card, the rule that builds its legs, and its two buttons (build the strategy; list its candidates).
// The card is painted by the hosting view; only the buttons are windows.

#include <memory>
#include <string>

#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "trade/strategy/RuleBase.h"
#include "trade/strategy/StrategyProposal.h"

class CDC;
struct CRuntimeClass;

// The card's measures.
constexpr int kStrategyCardWidth = 232;
constexpr int kStrategyCardHeight = 243;
constexpr int kStrategyButtonWidth = 46;
constexpr int kStrategyButtonHeight = 22;

class CStrategyPane {
 public:
  CStrategyPane() = default;
  CStrategyPane(const CStrategyPane&) = delete;
  CStrategyPane& operator=(const CStrategyPane&) = delete;
  ~CStrategyPane() = default;

  // Makes the rule of the class and hands it the view's three symbols; TRUE when a rule exists.
  BOOL CreateRule(const CRuntimeClass* ruleClass, const std::string& target, const std::string& nearRef,
                  const std::string& nextRef);
  // The two buttons, children of the view; TRUE when both exist.
  BOOL CreateButtons(CWnd* parent, UINT firstId, UINT secondId);
  // Stores the card and moves the buttons to its bottom right; TRUE when a button moved.
  BOOL SetCardRect(const CRect& rect, int scrollY);
  // Paints the card moved by the offsets, with the picture in its frame when one is given.
  void DrawCard(CDC& dc, const StrategyIcon& icon, int offsetX, int offsetY) const;

  CRuleBase* GetRule() const { return m_rule.get(); }
  const CRect& GetCardRect() const { return m_card; }
  CButton* GetButton(int index) { return index == 0 ? &m_first : &m_second; }
  bool HasButtons() const { return m_first.GetSafeHwnd() != nullptr && m_second.GetSafeHwnd() != nullptr; }

  std::string m_strName;
  std::string m_strDescription;
  int m_nIconIndex = -1;
  int m_nType = 0;

 private:
  struct CardFonts {
    CFont regular;
    CFont name;  // 16 pixels, semi-bold
  };
  CardFonts& Fonts() const;

  mutable CardFonts m_fonts;
  std::unique_ptr<CRuleBase> m_rule;
  CButton m_first;
  CButton m_second;
  CRect m_card;
};
