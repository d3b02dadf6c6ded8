#pragma once
// Holds one reference of a reference-counted trade-service proxy object and releases it when it goes, so no
// path of a request forgets a release.

template <class T>
class CProxyRef {
 public:
  CProxyRef() = default;
  ~CProxyRef() { Reset(); }
  CProxyRef(const CProxyRef&) = delete;
  CProxyRef& operator=(const CProxyRef&) = delete;

  // For the proxy's out parameters: the slot a new reference is written to.
  T** Out() {
    Reset();
    return &p_;
  }
  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void Reset() {
    if (p_ != nullptr) p_->Release();
    p_ = nullptr;
  }

 private:
  T* p_ = nullptr;
};
