// The module's padded lock: a mutual-exclusion lock for the threads of one process whose object
// occupies 128 bytes (aligned so), so that it shares no cache line with what lies beside it.
// The partner services' registration at load makes the one instance, which lives as long as the
// module; nothing in the module locks it.
#pragma once

#include <mutex>

namespace partners {

class alignas(128) TFixCriticalSection {
  public:
    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

  private:
    std::mutex mutex_;
};

static_assert(sizeof(TFixCriticalSection) == 128);

// The one instance, made the first time it is asked for.
TFixCriticalSection& ModuleLock();

}  // namespace partners
