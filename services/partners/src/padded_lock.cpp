#include "services/partners/padded_lock.h"

namespace partners {

// The first call constructs the lock, even with threads racing.
TFixCriticalSection& ModuleLock() {
    static TFixCriticalSection lock;
    return lock;
}

}  // namespace partners
