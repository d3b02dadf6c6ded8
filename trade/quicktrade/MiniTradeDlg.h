#pragma once
// CMiniTradeDlg: the frame manager's mini trade window. It keeps one page per account of the active trade
// service (the account box) and shows an order handed to it on its account's page. Its order entry is not built:
// the frame's mini trade command stays greyed until it is.

#include <memory>
#include <string>

#include "ext/trade/Order.h"
#include "ext/ui/OwnerDrawCaptionDlg.h"

class CMiniTradeDlg : public COwnerDrawCaptionDlg {
 public:
  static constexpr int kAccountBoxId = 1001;
  static constexpr int kOrderTextId = 1002;
  // The account filter of every account.
  static constexpr int kAllAccounts = -1;

  explicit CMiniTradeDlg(CWnd* parent = nullptr);

  // The frame the window belongs to now (its reference for placing).
  void SetRefFrame(CWnd* frame) { m_refFrame = frame; }
  CWnd* GetRefFrame() const { return m_refFrame; }
  void SetOwnerWindow(HWND owner) { m_ownerWindow = owner; }
  void ClearAccountPages();
  // One page per account of the active trade service (kAllAccounts: of every kind; else of that kind).
  void OpenAccountPages(int accountFilter);
  int GetAccountPageCount() const;
  // The page of the account; FALSE when the window has none.
  BOOL SelectAccountPage(const std::string& account);
  std::string GetSelectedAccount() const;
  // The order on its account's page with the price-rule options; FALSE when its account has no page.
  BOOL FillOrder(const COrder& order, int priceRuleOptions);
  const COrder* GetOrder() const { return m_order.get(); }
  void Refresh();
  // A trade login or logout: the pages go with a logout and come again at the next show.
  void OnTradeLoginChanged(const std::string& text, BOOL login);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  void OnOK() override {}
  void OnCancel() override { ShowWindow(SW_HIDE); }
  void OnClose() override { ShowWindow(SW_HIDE); }

 private:
  std::string DescribeOrder(const COrder& order) const;

  CWnd* m_refFrame = nullptr;
  HWND m_ownerWindow = nullptr;
  std::unique_ptr<COrder> m_order;
  int m_priceRuleOptions = 0;
};
