#pragma once
// CZIVSourceDlg: the monitor grid's selection dialog behind its title button: which kinds of alert trigger
// (kinds 0 and 1) it shows. A kind the user may not use is listed greyed; OK needs at least one kind ticked.

#include <vector>

#include "config/FontRef.h"
#include "platform/ui/Dialog.h"

class CDC;
class ZIVPaneWnd;

class CZIVSourceDlg : public CDialog {
 public:
  // A kind's check box is the first id plus the kind.
  static constexpr int kFirstKindId = 1001;
  static constexpr int kKinds = 2;

  // allowed: the kinds the user may use; chosen: those ticked when it opens.
  CZIVSourceDlg(CWnd* parent, const std::vector<int>& allowed, const std::vector<int>& chosen);

  // The kinds ticked at OK, in kind order.
  const std::vector<int>& GetChosen() const { return m_chosen; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<int> m_allowed;
  std::vector<int> m_chosen;
};

// The monitor views' title button that opens the dialog: drawn right-aligned as a link, underlined while hovered.
void ZIVDrawSourceButton(ZIVPaneWnd* pane, CDC* dc, const CFontRef& font, const CRect& rect, BOOL hover);
// Opens the dialog over the pane's settings and keeps the kinds ticked at OK: 1 when taken, 0 when not (or
// without settings), 2 when the user may use no kind.
int ZIVChooseSources(ZIVPaneWnd* pane);
