#pragma once
// CTickHKModuleCompareWnd: the comparison list as the second page of the Hong Kong page's right tab container:
// the tab-page rules of the related-instruments variant, the page's database items asked again on every quote
// notice, and a notified symbol found in the list whatever its letter case.

#include <string>
#include <vector>

#include "tick/related/TickCompareWnd.h"

class CTickHKModuleCompareWnd : public CTickCompareWnd {
  DECLARE_DYNCREATE(CTickHKModuleCompareWnd, CTickCompareWnd)
  CTickHKModuleCompareWnd() = default;

  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  CWnd* GetParentPane() const override;
  void OnDataNotify(int type, const void* payload, int concerned) override;
  std::vector<int> FindRows(const std::string& id) const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  int GridTop() const override { return 1; }
  BOOL AsksItemsOn(int type, const std::string& id, int concerned) const override;
};
