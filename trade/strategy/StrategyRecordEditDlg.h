#pragma once
// The edit of a kept strategy from the track view: each leg's entry price and signed quantity (sold negative),
// the profit target and the stop loss. The dialog works on its own copy of the legs, which the view applies when
// the dialog ends with OK.

#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/Dialog.h"

class CStrategyRecordEditDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 26014;
  static constexpr int kTargetId = 1121;
  static constexpr int kStopLossId = 1122;
  // Leg i's price and quantity fields.
  static constexpr int kFirstLegId = 2000;
  static int PriceId(int leg) { return kFirstLegId + 2 * leg; }
  static int QuantityId(int leg) { return kFirstLegId + 2 * leg + 1; }
  // The most a target, stop loss or quantity may be, in absolute terms.
  static constexpr long long kMostValue = 100000000;
  static constexpr UINT kStrOutOfRange = 61715;

  CStrategyRecordEditDlg(std::vector<COrder> legs, double target, double stopLoss, CWnd* parent);

  // Whether a typed value may be taken: not empty, and at most 100000000 in absolute terms (the leading sign
  // and digits count).
  static bool IsValidValue(const std::string& text);
  static long long ValueOf(const std::string& text);

  const std::vector<COrder>& Legs() const { return m_legs; }
  double GetTarget() const { return m_target; }
  double GetStopLoss() const { return m_stopLoss; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  // Reads a field; FALSE, with message 61715 and the focus back in the field, when it is not valid.
  BOOL ReadField(int id, long long* value);

  std::vector<COrder> m_legs;
  double m_target;
  double m_stopLoss;
};
