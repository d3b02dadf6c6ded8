#pragma once
// CTradeSafeProdDlg: the trade safety sheet's two product lists, products not allowed and products allowed,
// edited together. A typed symbol or name is resolved to one stock product the broker trades and put into one
// list, leaving the other; the securities page hands both lists in and takes them back after OK.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListCtrl.h"

class CTradeSafeProdDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25182;
  static constexpr int kNoEdit = 1121;
  static constexpr int kUseEdit = 1122;
  static constexpr int kNoResolve = 1101;
  static constexpr int kNoAdd = 1102;
  static constexpr int kNoRemove = 1103;
  static constexpr int kUseResolve = 1104;
  static constexpr int kUseAdd = 1105;
  static constexpr int kUseRemove = 1106;
  static constexpr int kNoList = 1225;
  static constexpr int kUseList = 1226;
  // A list holds at most this many products.
  static constexpr size_t kMaxProducts = 20;

  explicit CTradeSafeProdDlg(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

  void SetLists(const std::vector<std::string>& noProducts, const std::vector<std::string>& useProducts) {
    lists_[0] = noProducts;
    lists_[1] = useProducts;
  }
  const std::vector<std::string>& GetNoProducts() const { return lists_[0]; }
  const std::vector<std::string>& GetUseProducts() const { return lists_[1]; }
  CListCtrl& GetListView(int list) { return views_[list]; }
  // Enter in an entry edit describes its product (the key is taken); other keys go the dialog's way.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // List 0 is the products not allowed, list 1 the products allowed.
  void ShowList(int list);
  // The edit's text resolved to one symbol, shown described in the edit; FALSE when nothing was chosen.
  BOOL Resolve(int list);
  void Add(int list);
  void Remove(int list);
  static int EditOf(int list) { return list == 0 ? kNoEdit : kUseEdit; }

  std::vector<std::string> lists_[2];
  std::string pending_[2];
  std::map<std::string, std::string> codeOfName_;
  CListCtrl views_[2];
};
