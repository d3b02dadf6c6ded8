#pragma once
// The memory of the typed result rows, kept from one answer to the next. A day's order query of a busy account
// makes ten thousand rows of a few kilobytes each; handed back to the C library when the caller frees them, that
// memory went back to the system (it lies at the top of the heap) and came back at the next query as fresh pages,
// one page fault each. The pool keeps freed blocks by size, at most kKeptBytes in all, and hands them out again;
// the rest goes to the C library as before. Each module that makes rows has its own pool (the rows it makes are
// freed by its own code, their destructors being virtual), so a row never outlives the pool it came from unless
// it outlives its module, which the caller already may not let it.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <thread>

// The pool's lock: held for a few instructions, taken and given back twice for each of the ten-odd blocks of an
// order's rows (a mutex's two calls and two atomic operations each time were a few per cent of a large query's
// parse). A thread that finds it held spins briefly, then gives up its turn.
class CResultPoolLock {
 public:
  void lock() noexcept {
    while (m_held.exchange(true, std::memory_order_acquire)) {
      for (int spin = 0; m_held.load(std::memory_order_relaxed); ++spin) {
        if (spin < kSpins) {
#if defined(__x86_64__) || defined(__i386__)
          __builtin_ia32_pause();
#endif
        } else {
          std::this_thread::yield();
        }
      }
    }
  }
  void unlock() noexcept { m_held.store(false, std::memory_order_release); }

 private:
  static constexpr int kSpins = 64;
  std::atomic<bool> m_held{false};
};

class CResultPool {
 public:
  // Block sizes go up in steps of kGrain bytes to kLargestBlock (a row's texts: up to 57 strings); a larger
  // block is not kept.
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kLargestBlock = 4096;
  // Freed bytes kept for the next answer: a query of 10,000 orders with three actions each.
  static constexpr std::size_t kKeptBytes = std::size_t{64} << 20;

  // keptBytes: the most freed bytes kept at once.
  constexpr explicit CResultPool(std::size_t keptBytes = kKeptBytes) : m_keptLimit(keptBytes) {}
  CResultPool(const CResultPool&) = delete;
  CResultPool& operator=(const CResultPool&) = delete;
  // The kept blocks go back to the C library; a row freed later (at the program's end) goes there directly.
  ~CResultPool() {
    std::lock_guard<CResultPoolLock> guard(m_lock);
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* block = m_free[c]) {
        m_free[c] = block->next;
        ::operator delete(block);
      }
    }
    m_keptBytes = 0;
    m_closed = true;
  }

  void* Allocate(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c < kClasses) {
      std::lock_guard<CResultPoolLock> guard(m_lock);
      if (FreeBlock* block = m_free[c]) {
        m_free[c] = block->next;
        m_keptBytes -= SizeOf(c);
        return block;
      }
    }
    // A new block has its class's whole size, so it can be kept for any request of the class.
    return ::operator new(c < kClasses ? SizeOf(c) : bytes);
  }

  // bytes: what the block was allocated for.
  void Deallocate(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    const std::size_t c = ClassOf(bytes);
    if (c < kClasses) {
      std::lock_guard<CResultPoolLock> guard(m_lock);
      if (!m_closed && m_keptBytes + SizeOf(c) <= m_keptLimit) {
        auto* block = static_cast<FreeBlock*>(p);
        block->next = m_free[c];
        m_free[c] = block;
        m_keptBytes += SizeOf(c);
        return;
      }
    }
    ::operator delete(p);
  }

  // Bytes of freed blocks the pool holds now.
  std::size_t KeptBytes() {
    std::lock_guard<CResultPoolLock> guard(m_lock);
    return m_keptBytes;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kClasses = kLargestBlock / kGrain;
  // Class c holds blocks of (c + 1) * kGrain bytes; kClasses for a block too large to keep.
  static constexpr std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : bytes > kLargestBlock ? kClasses : (bytes - 1) / kGrain;
  }
  static constexpr std::size_t SizeOf(std::size_t c) { return (c + 1) * kGrain; }

  const std::size_t m_keptLimit;
  CResultPoolLock m_lock;
  FreeBlock* m_free[kClasses] = {};
  std::size_t m_keptBytes = 0;
  bool m_closed = false;
};

// This module's pool: constant-initialized, so it serves rows made while other static objects are built.
inline constinit CResultPool g_resultPool;

// The allocator of a row's texts: their memory comes from the pool and goes back to it.
template <typename T>
struct CResultPoolAllocator {
  using value_type = T;
  CResultPoolAllocator() = default;
  template <typename U>
  constexpr CResultPoolAllocator(const CResultPoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(g_resultPool.Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { g_resultPool.Deallocate(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const CResultPoolAllocator<U>&) const noexcept {
    return true;
  }
};

// A row type's own allocation from the pool: `delete` of a row passes the size of its whole type, the destructor
// being virtual.
struct CResultPoolObject {
  static void* operator new(std::size_t bytes) { return g_resultPool.Allocate(bytes); }
  static void operator delete(void* p, std::size_t bytes) noexcept { g_resultPool.Deallocate(p, bytes); }
};
