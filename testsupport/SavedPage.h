#pragma once
// What a page file holds after the program saved it: the file read back as a new document reads it, and the
// settings of a mode's first pane in it.

#include <memory>
#include <string>

#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"

// A page file as a new document reads it; null when it does not open.
inline std::unique_ptr<CkvDoc> ReopenPageFile(const std::string& file) {
  auto document = std::make_unique<CkvDoc>();
  if (!document->OnOpenDocument("page://" + file)) return nullptr;
  return document;
}

// The settings of the first pane of the mode in the document; null for none.
inline CModeData* FirstModeData(const CkvDoc& document, int mode) {
  const CMultiPageData* pages = document.GetMultiPageData();
  for (int p = 0; pages != nullptr && p < pages->GetPageCount(); ++p)
    for (int f = 0; CMultiPaneDataSet* frame = pages->GetPage(p)->GetFrame(f); ++f)
      for (int i = 0; i < frame->GetPaneCount(); ++i)
        if (CPaneData* pane = frame->GetPane(i); pane != nullptr && pane->GetModeNo() == mode)
          return pane->GetModeData(mode);
  return nullptr;
}
