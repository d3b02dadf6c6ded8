#pragma once
// Helpers of the frame-manager tests: a frame manager started with its main frames, and its orderly end.

#include <gtest/gtest.h>

#include "app/FrameMgr.h"
#include "data/StockMgr.h"

// Creates the stock manager and a frame manager, starts it and opens `frames` main frames (0: as many as the
// monitors give). The test deletes the manager with CloseFrameManager.
inline void OpenFrameManager(CFrameMgr*& frameMgr, int frames) {
  CreateStockMgr();
  frameMgr = new CFrameMgr();
  ASSERT_TRUE(frameMgr->Init(0));
  if (frames > 0) frameMgr->SetStartFrameCap(frames);
  ASSERT_TRUE(frameMgr->CreateMainFrames(0, nullptr));
  if (frames > 0) {
    ASSERT_EQ(frameMgr->GetMainFrameCount(), frames);
  }
}

inline void CloseFrameManager(CFrameMgr*& frameMgr) {
  if (frameMgr == nullptr) return;
  if (frameMgr->GetSafeHwnd() != nullptr) frameMgr->DestroyWindow();
  delete frameMgr;
  frameMgr = nullptr;
}
