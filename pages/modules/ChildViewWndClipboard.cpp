/*
 * Carries a pane set over the clipboard by way of the page file's own writer and reader. Copying
 * puts the set into a page of one frame, saves the page as XML and lifts the frame's element out
 * as the text; pasting puts that text in the frame's place and loads the page. The clipboard
 * functions wrap these two conversions, record failures in the error slot and close the clipboard
 * on every path that opened it.
 */
#include "pages/modules/ChildViewWndClipboard.h"

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "config/XmlText.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/XmlAttrSet.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ModuleConstants.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kElemClipPage = "Page";
constexpr const char* kElemPageFrame = "Pane";
constexpr const char* kAttrFrameIndex = "Index";

// The top-level window that holds the window: the main frame the clipboard is opened for.
HWND ClipboardOwner(CWnd* window) {
  if (window == nullptr || window->GetSafeHwnd() == nullptr) return nullptr;
  CWnd* top = window;
  while (CWnd* parent = top->GetParent()) top = parent;
  return top->GetSafeHwnd();
}

// A page of one frame whose pane set is a copy of `set`; the page file's writer and reader then give the
// frame's XML exactly as a page file holds it.
std::unique_ptr<CPageData> PageOfOneFrame() {
  // The frame starts with a single pane in its reset state; the copying side assigns the real set
  // over it, the pasting side replaces the frame's XML.
  auto page = std::make_unique<CPageData>();
  auto pane = std::make_unique<CPaneData>();
  pane->ResetAll();
  page->InsertFrame(std::move(pane));
  page->SetSize(CSize(1, 1));
  return page;
}

// Child nodes are copied deeply, also between documents. Attributes are appended without looking
// for one of the same name, so the target must not already hold any that the source brings.
void CopyChildren(const pugi::xml_node& from, pugi::xml_node to) {
  for (const pugi::xml_attribute& attr : from.attributes()) to.append_attribute(attr.name()) = attr.value();
  for (const pugi::xml_node& child : from.children()) to.append_copy(child);
}

}  // namespace

std::string PaneSetToClipboardText(const CMultiPaneDataSet& set) {
  std::unique_ptr<CPageData> page = PageOfOneFrame();
  // A failed copy leaves the frame's one pane.
  *page->GetFrame(0) = set;
  // The pane count shows whether the assignment worked: a set of three panes whose copy failed
  // leaves one, and 1 against 3 gives the empty text.
  if (page->GetFrame(0)->GetPaneCount() != set.GetPaneCount()) return std::string();
  pugi::xml_document pageDoc;
  {
    AttrSetPtr root = CXmlAttrSet::CreatePtr(pageDoc.append_child(kElemClipPage), true);
    if (!root || !page->Save(root.get(), FALSE)) return std::string();
  }
  const pugi::xml_node frame = pageDoc.document_element().child(kElemPageFrame);
  if (!frame) return std::string();
  pugi::xml_document clip;
  pugi::xml_node element = clip.append_child(kElemClipPage);
  CopyChildren(frame, element);
  // The position belongs to the page, not to the panes. Pasting writes its own index 0, and an
  // index left here would then stand twice on the frame.
  element.remove_attribute(kAttrFrameIndex);
  return NodeXmlText(element);
}

BOOL PaneSetFromClipboardText(const std::string& text, CMultiPaneDataSet& out) {
  pugi::xml_document clip;
  if (!clip.load_string(text.c_str()) || std::string(clip.document_element().name()) != kElemClipPage) return FALSE;
  // Put the pane set in the place of the frame of a page of one frame, and read that page.
  std::unique_ptr<CPageData> shell = PageOfOneFrame();
  // Saving the blank page first supplies whatever the writer puts around a frame, so the reader
  // gets a complete page and only the frame is exchanged.
  pugi::xml_document pageDoc;
  {
    AttrSetPtr root = CXmlAttrSet::CreatePtr(pageDoc.append_child(kElemClipPage), true);
    if (!root || !shell->Save(root.get(), FALSE)) return FALSE;
  }
  pugi::xml_node pageElement = pageDoc.document_element();
  pageElement.remove_child(kElemPageFrame);
  pugi::xml_node frame = pageElement.append_child(kElemPageFrame);
  frame.append_attribute(kAttrFrameIndex) = 0;
  CopyChildren(clip.document_element(), frame);
  // Loaded into a local page, so text that the reader refuses does not reach `out`.
  CPageData page;
  {
    AttrSetPtr root = CXmlAttrSet::CreatePtr(pageElement, false);
    if (!root || !page.Load(root.get(), FALSE, kPageVersionNewest)) return FALSE;
  }
  CMultiPaneDataSet* set = page.GetFrame(0);
  if (set == nullptr || set->GetPaneCount() == 0) return FALSE;
  out = *set;
  return out.GetPaneCount() == set->GetPaneCount();
}

UINT GetPaneClipboardFormat() {
  // Windows gives the same id for the same name throughout a session, so two running instances can
  // exchange panes. The static keeps it to one registration per run.
  static const UINT format = RegisterClipboardFormat(kPaneClipboardFormatName);
  return format;
}

BOOL IsClipboardDataAvailable() { return IsClipboardFormatAvailable(GetPaneClipboardFormat()); }

BOOL CopyPaneSetToClipboard(const CMultiPaneDataSet& set, CWnd* window) {
  if (!OpenClipboard(ClipboardOwner(window))) {
    _kvSetErrCode(kErrClipboardAccess, 0, 0);
    return FALSE;
  }
  // Removes the old data in all formats, so nothing older remains beside the panes. It comes
  // before the text is built, so a failure below leaves the clipboard empty.
  EmptyClipboard();
  BOOL ok = FALSE;
  const std::string text = PaneSetToClipboardText(set);
  if (text.empty())
    _kvSetErrCode(kErrClipboardData, 0, 0);
  else if (!SetClipboardArchiveText(GetPaneClipboardFormat(), text))
    _kvSetErrCode(kErrClipboardAccess, 0, 0);
  else
    ok = TRUE;
  CloseClipboard();
  return ok;
}

BOOL PastePaneSetFromClipboard(CMultiPaneDataSet& out, CWnd* window) {
  if (!IsClipboardDataAvailable() || !OpenClipboard(ClipboardOwner(window))) return FALSE;
  std::string text;
  BOOL ok = FALSE;
  switch (GetClipboardArchiveText(GetPaneClipboardFormat(), &text)) {
    // The format was reported as present just before, so finding none now is recorded as the
    // clipboard refusing, not as bad data.
    case ClipboardText::kNone:
      _kvSetErrCode(kErrClipboardAccess, 0, 0);
      break;
    case ClipboardText::kUnreadable:
      _kvSetErrCode(kErrClipboardData, 0, 0);
      break;
    case ClipboardText::kRead:
      ok = PaneSetFromClipboardText(text, out);
      if (!ok) {
        _kvSetErrCode(kErrClipboardData, 0, 0);
        // Must come before CloseClipboard, as only an open clipboard can be emptied. Afterwards
        // IsClipboardDataAvailable answers FALSE until something new is copied.
        EmptyClipboard();
      }
      break;
  }
  CloseClipboard();
  return ok;
}
