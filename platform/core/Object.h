#pragma once
// CObject and CRuntimeClass: the classes the program makes by name (pane windows by mode, module windows by
// address, frames by their document template) carry a run-time class: their name, their base and, when they
// can be made without arguments, a factory. A class is found by its name only once it was registered at
// start-up (REGISTER_RUNTIME_CLASS), so what can be made by name is decided in one place; a name nobody
// registered finds nothing, and the caller takes its create-failure path.
//
// In a class body, first: DECLARE_DYNCREATE(CMyWnd, CBaseWnd) for a class made by name, DECLARE_DYNAMIC(CMyWnd,
// CBaseWnd) for one that is only asked about (an abstract base). Both leave the body in the public section.

#include <string_view>

#include "platform/core/WinTypes.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  // Null for a class that cannot be made by name.
  CObject* (*m_pfnCreateObject)();
  // Null for CObject itself.
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  const CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
  // A new object of the class (the caller owns it), or null when the class has no factory.
  CObject* CreateObject() const;
  // Whether the class is base or derives from it; by name, a class of that name on the way up.
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  BOOL IsDerivedFrom(std::string_view baseName) const;

  // Registers a class under its name. Registering it again is harmless; another class under a name already
  // taken is refused (FALSE) and the first keeps the name.
  static BOOL Register(const CRuntimeClass* cls);
  // The registered class of that name, or null.
  static const CRuntimeClass* FromName(std::string_view name);
  // A new object of the registered class of that name; null when the name is not registered or its class has
  // no factory.
  static CObject* CreateObject(std::string_view name);
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name, base_name)                                          \
 public:                                                                                \
  static const CRuntimeClass* GetThisClass() {                                          \
    static constexpr CRuntimeClass kClass{#class_name, nullptr, &base_name::GetThisClass}; \
    return &kClass;                                                                     \
  }                                                                                     \
  const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#define DECLARE_DYNCREATE(class_name, base_name)                                                        \
 public:                                                                                                \
  static CObject* CreateNewObject() { return new class_name; }                                          \
  static const CRuntimeClass* GetThisClass() {                                                          \
    static constexpr CRuntimeClass kClass{#class_name, &class_name::CreateNewObject, &base_name::GetThisClass}; \
    return &kClass;                                                                                     \
  }                                                                                                     \
  const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

// The one registration: called from the start-up path for every class the program makes by name.
#define REGISTER_RUNTIME_CLASS(class_name) CRuntimeClass::Register(RUNTIME_CLASS(class_name))

class CObject {
 public:
  virtual ~CObject() = default;

  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
  BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
  BOOL IsKindOf(std::string_view className) const { return GetRuntimeClass()->IsDerivedFrom(className); }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};
