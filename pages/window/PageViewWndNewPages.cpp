// The page window's new page and the pages inserted from another file.
#include <memory>
#include <string>

#include "controls/Layout.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "pages/dialogs/PageOpenDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "util/PageURL.h"

namespace {
// A file's name without its folder and without the page or layout extension.
std::string PageNameOfFile(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  for (const char* ext : {".kvp", ".kvl"}) {
    const std::string e(ext);
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) name.resize(name.size() - e.size());
  }
  return name;
}
}  // namespace

BOOL CPageViewWnd::AddPageWindow(int index, const std::string& name) {
  auto split = std::make_unique<CPageSplitWnd>();
  if (!split->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kPageSplitId)) return FALSE;
  split->ShowWindow(SW_HIDE);
  m_splits.insert(m_splits.begin() + index, std::move(split));
  m_tabCtrl->InsertItem(index, name);
  return TRUE;
}

void CPageViewWnd::FinishAddingPages(int before, int index) {
  CMultiPageData* set = GetMultiPageData();
  if (before == 1 && set->GetPageCount() > 1) {
    set->SetShowTab(TRUE);
    RecalcLayout();
  }
  m_tabCtrl->SetCurSel(index);
  m_tabCtrl->RecalcLayout();
  CRect client;
  GetClientRect(&client);
  PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  SetDocModified(2, TRUE, FALSE);
}

BOOL CPageViewWnd::NewPage() {
  CMultiPageData* set = GetMultiPageData();
  if (m_doc == nullptr || set == nullptr || set->CheckPaneLimit(1)) return FALSE;
  CLayout layout;
  layout.SetAreaSize(kNewPageLayoutSize, kNewPageLayoutSize);
  auto page = std::make_unique<CPageData>();
  page->SetFromLayout(layout);
  const int a = m_activePage;
  if (GetSplit(a) == nullptr) return FALSE;
  const int before = set->GetPageCount();
  SetFrameRotation(FALSE);
  SetPageActive(FALSE);
  std::string name;
  do {
    name = CkvDoc::NextUntitledTitle();
  } while (set->HasPageNamed(name));
  page->SetName(name);
  page->ClearInit();
  set->InsertPage(a, std::move(page));
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(FALSE);
  if (!AddPageWindow(a + 1, name)) {
    set->RemovePage(a + 1);
    set->SetPageCount(GetPageWindowCount());
    SwitchPage(-1, a);
    return FALSE;
  }
  GetSplit(a)->ShowWindow(SW_HIDE);
  BuildPage(a + 1);
  FinishAddingPages(before, a + 1);
  return TRUE;
}

BOOL CPageViewWnd::InsertPagesFromFile(const std::string& path) {
  CMultiPageData* set = GetMultiPageData();
  if (m_doc == nullptr || set == nullptr || set->GetPageCount() >= kMaxPagesPerSet) return FALSE;
  _kvClearErr();
  CPageURL url;
  std::unique_ptr<CMultiPageData> loaded;
  if (!url.Parse(IsURL(path) ? path : "page://" + path) || !m_doc->OpenPageSet(url, loaded) || !loaded) {
    kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadString(IDS_PAGE_INSERT_FAILED), {path, _kvGetErrText()}),
                     MB_OK);
    return FALSE;
  }
  if (set->CheckPaneLimit(loaded->CountPaneData())) return FALSE;
  const int before = set->GetPageCount();
  const int count = loaded->GetPageCount();
  if (before + count > kMaxPagesPerSet &&
      kvShowMessageStr(GetSafeHwnd(), FormatResource(LoadString(IDS_PAGES_SOME_FIT), {std::to_string(kMaxPagesPerSet)}),
                       MB_YESNO) != IDYES)
    return FALSE;
  const int a = set->GetActive();
  if (CPageSplitWnd* split = GetSplit(a)) split->ShowWindow(SW_HIDE);
  SetFrameRotation(FALSE);
  SetPageActive(FALSE);
  int inserted = 0;
  for (int i = 0; i < count && before + i < kMaxPagesPerSet; ++i) {
    auto page = std::make_unique<CPageData>(*loaded->GetPage(i));
    std::string name = page->GetName();
    if (name.empty() && count == 1) name = PageNameOfFile(path);
    name = MakeUniquePageName(name);
    page->SetName(name);
    set->InsertPage(a + i, std::move(page));
    if (!AddPageWindow(a + 1 + i, name)) {
      set->RemovePage(a + 1 + i);
      set->SetPageCount(GetPageWindowCount());
      break;
    }
    ++inserted;
    if (i == 0) BuildPage(a + 1);
  }
  if (inserted == 0) {
    SwitchPage(-1, a);
    return FALSE;
  }
  FinishAddingPages(before, a + 1);
  return TRUE;
}

BOOL CPageViewWnd::InsertPagesFromOpenDialog() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || set->GetPageCount() >= kMaxPagesPerSet) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  CPageOpenDlg dialog(this);
  dialog.SetListField(kPageOpenListInsert);
  if (kvDoModal(&dialog) != IDOK) return FALSE;
  return InsertPagesFromFile(dialog.GetPath());
}
