#pragma once
// A drawing tool of a given type that answers nothing, for the tests of the page model's tool layer (the real
// tools lie above it); it counts the ends of its capture.

#include "pages/tools/BaseTool.h"

class TypedTool : public CBaseTool {
 public:
  explicit TypedTool(int type) : m_type(type) {}
  int GetToolType() const override { return m_type; }
  void OnCaptureEnd() override { ++captureEnds; }
  int captureEnds = 0;

 private:
  int m_type;
};
