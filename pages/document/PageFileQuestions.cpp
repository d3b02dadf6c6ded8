/*
 * Keeps one replaceable function per question and puts a question by calling it; the Set functions
 * store a new one, the Ask functions run whatever is stored at that moment.
 */
#include "pages/document/PageFileQuestions.h"

#include <utility>

#include "pages/document/PageFrameHost.h"

namespace {

// Built on first use, so a hook can be installed even while other static objects are being
// constructed.
PageSavePathHook& SaveHook() {
  static PageSavePathHook hook;
  return hook;
}

LayoutExportPathHook& LayoutHook() {
  static LayoutExportPathHook hook;
  return hook;
}

}  // namespace

PageSavePathHook SetPageSavePathHook(PageSavePathHook hook) { return std::exchange(SaveHook(), std::move(hook)); }

LayoutExportPathHook SetLayoutExportPathHook(LayoutExportPathHook hook) {
  return std::exchange(LayoutHook(), std::move(hook));
}

BOOL AskPageSavePathByHook(std::string& path, BOOL& saveAsSystem) {
  return SaveHook() ? SaveHook()(path, saveAsSystem) : FALSE;
}

BOOL AskLayoutExportPathByHook(std::string& path) { return LayoutHook() ? LayoutHook()(path) : FALSE; }

BOOL IPageFrameHost::AskPageSavePath(std::string& path, BOOL& saveAsSystem) {
  return AskPageSavePathByHook(path, saveAsSystem);
}

BOOL IPageFrameHost::AskLayoutExportPath(std::string& path) { return AskLayoutExportPathByHook(path); }
