#pragma once
// CKChartDlg2_Mediator: the dispatcher of the indicator parameter dialog. It maps each catalogue entry's key
// (family position + 1 and catalogue index + 1 written one after the other: family 1000, index 0 is key 11) to
// the handler of the indicator, which labels the rows, sets their ranges, decimals and values and shows or hides
// the check boxes, the choices and the parameter-text group.

#include <map>
#include <utility>

#include "platform/core/WinTypes.h"
#include "ta/TAIndexArgument.h"

class CKIndicatorRowsDlg;

class CKChartDlg2_Mediator {
 public:
  virtual ~CKChartDlg2_Mediator() = default;

  // Remembers the dialog and enters one handler per catalogue entry; FALSE when the catalogue gives none.
  BOOL RegisterHandlers(CKIndicatorRowsDlg* dialog);
  // Runs the handler of the key made of type and kind; an unknown key does nothing (FALSE).
  BOOL ShowIndicator(int group, int type, int kind);
  static int MakeKey(int type, int kind);
  size_t GetHandlerCount() const { return m_handlers.size(); }

 protected:
  // Rows reset, the text group hidden, the no-parameter text shown.
  virtual void OnNoParam();
  // The record of an indicator: the dialog's working table, else the built-in one.
  virtual bool LookupArgument(int id, CTAIndexArgument& out);
  CKIndicatorRowsDlg* m_dialog = nullptr;

 private:
  using Handler = void (CKChartDlg2_Mediator::*)(int id);
  void OnNoParamOf(int id);
  void OnNumeric(int id);
  void OnSignalLines(int id);
  void OnVolumeLines(int id);
  void OnText(int id);
  // The rows of a table indicator filled from its record; rows beyond its count cleared.
  void FillRows(int id, const CTAIndexArgument& args);

  std::map<int, std::pair<int, Handler>> m_handlers;
  int m_firstRow = 0;
  int m_group = 0;
};
