#pragma once
// The contract picker of the strategy deal view: one index option of the near month or one index future from
// the trading model's contract tables, with its side.

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CSymbolInfoFutOpt;

class CStrategySymbolDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 26120;
  static constexpr int kContractBoxId = 1001;
  static constexpr int kSideBoxId = 1002;

  // dealKind 2 lists the options, 1 the futures.
  CStrategySymbolDlg(int dealKind, CWnd* parent);

  // The contracts the picker offers, in order.
  const std::vector<CSymbolInfoFutOpt*>& Contracts() const { return m_contracts; }
  // What the user chose (after IDOK): the contract and the side ('B' or 'S').
  const CSymbolInfoFutOpt* GetChosen() const { return m_chosen; }
  char GetSide() const { return m_side; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<CSymbolInfoFutOpt*> m_contracts;
  const CSymbolInfoFutOpt* m_chosen = nullptr;
  char m_side = 'B';
};

// Lets the user pick one contract of the deal kind (2 option, 1 future) and a side; 1 with the symbol, name and
// side filled when chosen, 0 when cancelled or when the tables hold no such contract.
int StrategyGetSymbol(int dealKind, int flag, std::string* symbol, std::string* name, char* side, CWnd* parent);
