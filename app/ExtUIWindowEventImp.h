#pragma once
// The one event sink the program hands every add-on plug-in window: a window that reports it has closed is
// finished by its owner (the plug-in registry), so the next opening makes a new one.

#include "plugins/interface/ZRPlugin.h"

// What finishes a plug-in's window (the frame manager's plug-in registry).
class IPluginWindowOwner {
 public:
  virtual void FinishPluginWindow(IExtUIWindow* window) = 0;

 protected:
  ~IPluginWindowOwner() = default;
};

class CExtUIWindowEventImp : public IExtUIWindowEvent {
 public:
  void SetFrameMgr(IPluginWindowOwner* owner) { owner_ = owner; }
  void OnWindowNotify(int, int) override {}
  void OnWindowEvent(IExtUIWindow* window, int kind) override {
    if (window != nullptr && kind == kExtUIWindowClosed && owner_ != nullptr) owner_->FinishPluginWindow(window);
  }

 private:
  IPluginWindowOwner* owner_ = nullptr;
};
