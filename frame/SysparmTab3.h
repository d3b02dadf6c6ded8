#pragma once
// The exchange page of the system parameter sheet: the symbol lists offer either every exchange the user is
// authorised for or the user's own list of exchanges in the user's order, and two display switches of the
// K-line and quote panes. Its OK writes the choice and hands it to the symbol library's list manager at once.

#include <string>
#include <vector>

#include "frame/SysparamPage.h"
#include "platform/ui/ListCtrl.h"

class CSysparmTab3 : public CSysparamPage {
 public:
  struct CExchData {
    WORD id = 0;
    std::string name;
  };

  explicit CSysparmTab3(CSysParam& param);
  CListCtrl& GetList() { return m_list; }
  const std::vector<CExchData>& GetRows() const { return m_rows; }

  void LoadDefaultExchanges();
  void LoadUserExchanges();
  void UpdateMoveButtons();

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnApply() override;

 private:
  // The exchanges of the table the authorisation list names, in the authorisation list's order (an exchange
  // named twice is taken twice); the exchanges of the table with the ids in order when an order is given.
  std::vector<CExchData> TakeExchanges(const std::vector<UINT>* order) const;
  void FillRows(const std::vector<CExchData>& rows);
  void Move(int step);
  void ApplyExchanges(const std::vector<UINT>& collected);

  CListCtrl m_list;
  std::vector<CExchData> m_rows;
  std::vector<UINT> m_checkedIds;
  std::vector<UINT> m_orderIds;
  int m_current = 0;
};
