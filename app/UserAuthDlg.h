#pragma once
// CUserAuthDlg: the user-information page of the user's authorisations: every exchange (or news provider) the
// market data offers, checked when the login authorises it, with its dates and remark. The list only shows:
// once loaded, its rows can be neither checked nor selected.

#include <string>

#include "app/UserForm.h"
#include "platform/ui/ListBox.h"
#include "util/SizedListCtrl.h"

class CUserAuthDlg : public CUserForm {
 public:
  explicit CUserAuthDlg(CWnd* parent = nullptr);
  ~CUserAuthDlg() override;

  // Loads the exchanges (kUserAuthExchanges) or the news providers (kUserAuthNews).
  void LoadList(int type);
  int GetListType() const { return listType_; }
  CSizedListCtrl& GetList() { return list_; }
  CListBox& GetMenu() { return menu_; }
  void Refresh() override { LoadList(listType_); }

  // An authorisation date as the list shows it, "%Y/%m/%d %H:%M": YYYYMMDD first, the time HHMM from the last
  // four characters of a text of exactly twelve, else 00:00; empty for a text that names no date.
  static std::string FormatAuthDate(const std::string& text);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnDestroy() override;

 private:
  void LoadExchanges();
  void LoadNewsProviders();
  void ShowTitle(int type);

  CSizedListCtrl list_;
  CListBox menu_;
  int listType_ = 0;
  bool loaded_ = false;
};
