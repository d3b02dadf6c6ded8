#pragma once
// CPagePP_Split_1: the settings page of a split page: the watch list (chosen with the symbol library's list
// chooser), the count of symbols per page as five picture icons, the sub chart of each row, and the font of
// every pane. It is the one page of the split page's settings sheet and works on the sheet's copy of the
// settings; the sheet's OK writes the choices into that copy. On the special split page the count icons are
// hidden (the count stays 9).

#include <array>
#include <memory>

#include "controls/FontSizeCombo.h"
#include "controls/KVModeIcon.h"
#include "pages/window/SplitPageSettings.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ToolTip.h"

class CComboBox;

class CPagePP_Split_1 : public CPropertyPage {
 public:
  // settings: the sheet's copy, which OK writes into; it outlives the page.
  CPagePP_Split_1(SplitPageSettings& settings, BOOL special);
  ~CPagePP_Split_1() override;

  const SplitPageSettings& GetSettings() const { return m_settings; }
  // The list id text the page holds now (changed by the list chooser).
  const std::string& GetListText() const { return m_listText; }
  CKVModeIcon& GetCountIcon(int i) { return m_icons[static_cast<size_t>(i)]; }
  CFontSizeCombo& GetSizeCombo() { return m_sizeCombo; }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  BOOL OnApply() override;

 private:
  // The display name of the page's list; an unknown list is replaced by the default list.
  void ShowListName();
  // Without its pictures the page cannot offer the counts: the sheet ends with IDCANCEL.
  void Abandon();
  void ChooseList();
  void CheckCount(int index);
  int CheckedCount() const;
  void FillSubCharts(CComboBox* combo, int selected);
  void FillFaces(CComboBox* combo, const std::string& face, const std::string& fallback);

  SplitPageSettings& m_settings;
  BOOL m_special;
  std::string m_listText;
  CImageList m_images;
  std::array<CKVModeIcon, 5> m_icons;
  CFontSizeCombo m_sizeCombo;
  CToolTipCtrl m_tips;
};
