#pragma once
// CQTKvtRepPaintMgr4: the paint manager of the quick-trade price ladder: the trade reports' one, with the row
// height the ladder sets so that its rows fill the window's height.

#include "ext/ui/KvtRepPaintMgr.h"

class CQTKvtRepPaintMgr4 : public CKvtRepPaintMgr {
 public:
  int GetRowHeight() const override { return m_rowHeight > 0 ? m_rowHeight : CKvtRepPaintMgr::GetRowHeight(); }
  void SetRowHeight(int height) { m_rowHeight = height; }

 private:
  int m_rowHeight = 0;
};
