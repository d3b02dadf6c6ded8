#pragma once
// A part of a settings object that most objects leave at its defaults, held apart and made only when it takes
// other values: the thousands of settings objects of a loaded page set each hold a pointer where the part would
// stand, and a load writes only what its file sets. Read through Get (the defaults while none is made), changed
// through Edit (which makes it) or Set (which makes it only for values other than the defaults); a copy of the
// owner copies the part.

#include <memory>
#include <utility>

template <typename Part>
class CLazyPart {
 public:
  CLazyPart() = default;
  CLazyPart(const CLazyPart& other) : m_part(Copied(other)) {}
  CLazyPart& operator=(const CLazyPart& other) {
    if (this != &other) m_part = Copied(other);
    return *this;
  }
  CLazyPart(CLazyPart&&) noexcept = default;
  CLazyPart& operator=(CLazyPart&&) noexcept = default;
  ~CLazyPart() = default;

  const Part& Get() const { return m_part ? *m_part : Defaults(); }
  Part& Edit() {
    if (!m_part) m_part = std::make_unique<Part>();
    return *m_part;
  }
  // Back to the defaults, the part given up.
  void Reset() { m_part.reset(); }
  void Set(Part&& value) {
    if (value == Defaults())
      m_part.reset();
    else
      Edit() = std::move(value);
  }

 private:
  static const Part& Defaults() {
    static const Part kDefaults;
    return kDefaults;
  }
  static std::unique_ptr<Part> Copied(const CLazyPart& other) {
    return other.m_part ? std::make_unique<Part>(*other.m_part) : nullptr;
  }

  std::unique_ptr<Part> m_part;
};
