#pragma once
// The system parameter sheet the main frame runs: three pages (general, start and display, exchanges) that edit
// the program's parameters in memory, each writing its part when the user presses OK and telling the windows
// of a changed display setting with the settings broadcast. The opener saves the parameters after OK.

#include <string>

#include "frame/SysparmTab1.h"
#include "frame/SysparmTab2.h"
#include "frame/SysparmTab3.h"
#include "platform/ui/PropertySheet.h"

class CSysParam;

class CSysparamDlg : public CPropertySheet {
 public:
  CSysparamDlg(const std::string& caption, CWnd* parent, UINT startPage, CSysParam& param,
               SysparamFrameQueries queries = {});
  ~CSysparamDlg() override;

  CSysParam& GetParam() { return m_param; }
  CSysparmTab1& GetGeneralPage() { return m_page1; }
  CSysparmTab2& GetStartPage() { return m_page2; }
  CSysparmTab3& GetExchangePage() { return m_page3; }

  // Alt+G, Alt+A and Alt+E choose the pages from any control.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  BOOL OnInitDialog() override;

 private:
  CSysParam& m_param;
  CSysparmTab1 m_page1;
  CSysparmTab2 m_page2;
  CSysparmTab3 m_page3;
  int m_index1 = 0;
  int m_index2 = 1;
  int m_index3 = 2;
};
