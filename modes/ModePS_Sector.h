#pragma once
// CModePS_Sector: the settings sheet of the sector pane (mode 9) over a copy of its CSectorModeData. Its one page
// picks the sector group and sub-group, which parts show (table, chart) and how, cycling and rotation, the eight
// field columns and the fonts. Switches reach the copy as they are clicked; the cycle times, the field columns
// and the faces when the page is confirmed, which refuses a page showing neither part or no field column.

#include <memory>

#include "controls/FontSizeCombo.h"
#include "modes/ModeApplyPage.h"
#include "modes/ModePropertySheet.h"
#include "modes/SectorGroupTable.h"
#include "platform/ui/KVSpinBox.h"

class CSectorModeData;

class CModePP_Sector_1 : public CModeApplyPage {
 public:
  CModePP_Sector_1();
  void LoadData() override;
  // FALSE with message 43504 when neither part shows, 43522 without a field column, or after a cycle time's
  // range message.
  BOOL SaveData() override;
  const CSectorGroupTable& GetGroups() const { return m_groups; }
  bool HasSubGroups() const { return !m_noSubGroups; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CSectorModeData* Data() const;
  const CSectorGroupTable::Group* CurrentGroup() const;
  void ApplyTableEnabling();
  // The chart part's controls for a shown chart; without sub-groups kind 1 only and no rotation.
  void ApplyChartEnabling();
  void DisableChart();
  void OnShowChart();
  // The sub-group combo, index information and scatter for the group's sub-groups.
  void ApplySubGroupRule();
  void FillSubGroups();
  void OnGroupChosen();
  void WriteLayout();
  void WriteType();
  void EnableSpin(CKVSpinBox& spin, BOOL enable);

  CSectorGroupTable m_groups;
  int m_group = -1;
  bool m_noSubGroups = false;
  int m_cycleSec = 0;
  int m_chartCycle = 0;
  CKVSpinBox m_spinCycle;
  CKVSpinBox m_spinChart;
  CFontSizeCombo m_sizeCombo;
};

class CModePS_Sector : public CModePropertySheet {
 public:
  CModePS_Sector(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CSectorModeData* GetSectorData() const;
  CModePP_Sector_1& GetPage1() { return m_page1; }

 private:
  CModePP_Sector_1 m_page1;
};
