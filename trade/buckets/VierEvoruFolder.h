#pragma once
// CVierEvoruFolder: the order folder as a trade view of a market group. Under its title it shows one bucket window
// in folder mode (no trade bar, no market buttons) on its group's market, registered with the order bucket store
// so it stays in step with the order folder dialog and the other frames; the trade views' commands it is sent go
// to that window. It adds no order logic of its own.

#include <string>

#include "platform/core/WinTypes.h"
#include "trade/buckets/KvtBucketWnd.h"
#include "trade/views/ViewStrategyTitleBase.h"

class CVierEvoruFolder : public CViewStrategyTitleBase {
  DECLARE_DYNCREATE(CVierEvoruFolder, CViewStrategyTitleBase)

 public:
  static constexpr UINT kTemplateId = 11085;
  static constexpr UINT kBucketWndId = 6934;
  // The title item: the body starts where it does.
  static constexpr UINT kTitleItemId = 669;

  CVierEvoruFolder();
  ~CVierEvoruFolder() override;

  // The bucket market of a market group: 0 -> 21, 1 -> 22, 9 -> 24, 11 -> 23; -1 for any other group.
  static int ViewSetOfGroup(int group);

  void SetViewData(DWORD data) override;
  // The market is chosen again, the bucket window hears of the login, then the title base enables itself.
  void EnableDeal(const std::string& tsid, int flag) override;
  void OnPaintView(CDC& dc) override;
  BOOL UseLastTradeID() override { return FALSE; }
  void EnableQueryControls(BOOL enable) override;
  int OnResultParsed() override;

  CKvtBucketWnd& GetBucketWnd() { return m_bucket; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnInitialUpdate() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ChooseViewSet();
  void LayoutBody(const CRect& rect);

  CKvtBucketWnd m_bucket;
  int m_firstUpdate = 0;
};

void RegisterOrderFolderView();
