#include "platform/core/Object.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Registry {
  std::mutex mu;
  std::map<std::string, const CRuntimeClass*, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const CRuntimeClass* CObject::GetThisClass() {
  static constexpr CRuntimeClass kClass{"CObject", nullptr, nullptr};
  return &kClass;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (base == nullptr) return FALSE;
  for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->GetBaseClass()) {
    if (cls == base) return TRUE;
  }
  return FALSE;
}

BOOL CRuntimeClass::IsDerivedFrom(std::string_view baseName) const {
  for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->GetBaseClass()) {
    if (baseName == cls->m_lpszClassName) return TRUE;
  }
  return FALSE;
}

BOOL CRuntimeClass::Register(const CRuntimeClass* cls) {
  if (cls == nullptr || cls->m_lpszClassName == nullptr || *cls->m_lpszClassName == '\0') return FALSE;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mu);
  const auto [it, inserted] = registry.byName.emplace(cls->m_lpszClassName, cls);
  return inserted || it->second == cls ? TRUE : FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mu);
  const auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view name) {
  const CRuntimeClass* cls = FromName(name);
  return cls ? cls->CreateObject() : nullptr;
}
