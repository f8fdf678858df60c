#include "writer_turn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db {
namespace {

// How often a waiter looks at its interrupt flag, which a signal handler may set and so
// cannot wake it.
constexpr std::chrono::milliseconds kInterruptLook{5};

int openSideFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return fd >= 0 ? fd : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int lockFile(int fd, int operation) {
    int rc = 0;
    while ((rc = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return rc;
}

}  // namespace

// The descriptor, and the state of the thread that waits in the kernel for the session:
// Wanted while the session waits for it, Abandoned once the session gave up.
struct WriterTurn::Queue {
    enum class Wait { None, Wanted, Granted, Abandoned };
    int fd = -1;
    std::mutex mutex;
    std::condition_variable changed;
    Wait wait = Wait::None;
    ~Queue() {
        if (fd >= 0)
            ::close(fd);
    }
};

WriterTurn::WriterTurn(const std::string& databasePath) : queue_(std::make_shared<Queue>()) {
    queue_->fd = openSideFile(pathOf(databasePath));
}

WriterTurn::~WriterTurn() {
    release();
}

std::string WriterTurn::pathOf(const std::string& databasePath) {
    return databasePath + "-writers";
}

void WriterTurn::waitInKernel(std::shared_ptr<Queue> queue) {
    const bool locked = lockFile(queue->fd, LOCK_EX) == 0;
    std::lock_guard lock(queue->mutex);
    if (locked && queue->wait == Queue::Wait::Wanted) {
        queue->wait = Queue::Wait::Granted;
    } else {
        if (locked)
            lockFile(queue->fd, LOCK_UN);
        // A lock that cannot be had at all leaves SQLite's own wait to decide.
        queue->wait = locked ? Queue::Wait::None : Queue::Wait::Granted;
    }
    queue->changed.notify_all();
}

bool WriterTurn::take(std::chrono::steady_clock::time_point deadline,
                      const std::atomic<bool>& interrupted) {
    if (held_ || queue_->fd < 0)
        return true;
    std::unique_lock lock(queue_->mutex);
    if (queue_->wait == Queue::Wait::Abandoned) {
        queue_->wait = Queue::Wait::Wanted;  // the earlier wait is still queued
    } else {
        if (lockFile(queue_->fd, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return true;
        }
        if (errno != EWOULDBLOCK)
            return true;
        queue_->wait = Queue::Wait::Wanted;
        std::thread(waitInKernel, queue_).detach();
    }
    while (queue_->wait != Queue::Wait::Granted) {
        const auto now = std::chrono::steady_clock::now();
        if (interrupted.load() || now >= deadline) {
            queue_->wait = Queue::Wait::Abandoned;
            return false;
        }
        queue_->changed.wait_until(lock, std::min(deadline, now + kInterruptLook));
    }
    queue_->wait = Queue::Wait::None;
    held_ = true;
    return true;
}

void WriterTurn::release() noexcept {
    if (!held_)
        return;
    held_ = false;
    lockFile(queue_->fd, LOCK_UN);
}

}  // namespace db
