#pragma once
// CQTSettingDlg4: the quick-trade settings sheet over a copy of a window's settings, in three pages (general,
// keys, colours and font size) and without Apply; OK hands the copy back to the window, Cancel drops it.

#include <string>

#include "platform/ui/PropertySheet.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTModePP4_1.h"
#include "trade/quicktrade/QTModePP4_2.h"
#include "trade/quicktrade/QTModePP4_3.h"

class CQTSettingDlg4 : public CPropertySheet {
 public:
  CQTSettingDlg4(CWnd* parent, const std::string& title, const CQTModeData4& settings);
  // The settings as the sheet leaves them.
  CQTModeData4& GetSettings() { return m_settings; }
  // What the pages edit: the copy.
  CQTModeData4* GetData() { return &m_settings; }
  // The copy a page of the sheet edits; null for a page outside one.
  static CQTModeData4* DataOf(const CPropertyPage* page);

  CQTModePP4_1& GetGeneralPage() { return m_general; }
  CQTModePP4_2& GetKeysPage() { return m_keys; }
  CQTModePP4_3& GetColorsPage() { return m_colors; }

 protected:
  BOOL OnInitDialog() override;

 private:
  CQTModeData4 m_settings;
  CQTModePP4_1 m_general;
  CQTModePP4_2 m_keys;
  CQTModePP4_3 m_colors;
};
