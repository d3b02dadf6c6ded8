#pragma once
// CAlertSignalSourceSettingDlg: the modal dialog behind the alert list's title button, in which the user ticks the
// trigger sources the list shows. The caller lists the sources with their states (ticked, not ticked, or shown
// greyed), may grey more of them by position and may give what an OK without any ticked source does; after OK it
// reads the chosen sources back.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"

class ZIVModeData;
class ZIVPaneWnd;

class CAlertSignalSourceSettingDlg : public CDialog {
 public:
  // A source's state: ticked, not ticked, or shown greyed and not handed back.
  static constexpr int kChecked = 1;
  static constexpr int kUnchecked = 0;
  static constexpr int kNotSelectable = -1;
  using Source = std::pair<std::string, int>;

  explicit CAlertSignalSourceSettingDlg(CWnd* parent);

  void SetEmptyChoiceAction(std::function<void()> action) { m_emptyChoice = std::move(action); }
  void SetSources(std::vector<Source> sources) { m_sources = std::move(sources); }
  // Positions of the list shown greyed whatever their state.
  void SetDisabledPositions(std::vector<int> positions) { m_disabled = std::move(positions); }
  // Appends (name, ticked) for each source that is not greyed, in list order.
  void GetResult(std::vector<std::pair<std::string, bool>>& result) const;

  CCheckListBox& GetList() { return m_list; }

  // What the alert list's title button does: the dialog over the trigger kinds of the pane's settings (a kind the
  // user may not use greyed); the kinds ticked at OK become the settings' (1). 0 when not taken or without
  // settings, 2 when the user may use no kind.
  static int ChooseTriggerSources(ZIVPaneWnd* pane);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  CCheckListBox m_list;
  std::function<void()> m_emptyChoice;
  std::vector<Source> m_sources;
  std::vector<int> m_disabled;
};
