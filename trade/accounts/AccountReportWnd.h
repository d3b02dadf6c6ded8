#pragma once
// CAccountReportWnd: the floating window of one account report view (settlement, unrealised gains, bank
// balance, ledger, futures equity ...), opened from the trade menu: the view fills it, as the quick report pane will host it.
// Shown again (the frame's reload), it lists the accounts afresh and asks the broker; closing only hides it.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CAccountViewBase;

class CAccountReportWnd : public CDialog {
 public:
  CAccountReportWnd(std::unique_ptr<CAccountViewBase> view, std::string title);
  ~CAccountReportWnd() override;

  // The view of a menu command (kCmdAccountSettlement ...); null for one not built.
  static std::unique_ptr<CAccountViewBase> MakeView(UINT command);
  // The window of a command, made hidden with the owner; null without a view or a window.
  static std::unique_ptr<CAccountReportWnd> Open(CWnd* owner, UINT command);

  CAccountViewBase* GetView() const { return m_view.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnOK() override {}
  void OnCancel() override;
  void OnClose() override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<CAccountViewBase> m_view;
  std::string m_title;
};
