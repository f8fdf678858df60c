// Reading the session's clock: local wall-clock time, cut to whole seconds as the server's
// DATE keeps it.
#include "session_clock.h"

#include <cmath>

#include "rtl/datetime.h"

namespace db {

double SessionClock::now() const {
    const double local = fixed_ ? *fixed_ : rtl::Now();
    // The small bias keeps a whole second that the day fraction stores just below it.
    return std::floor(local * 86400.0 + 1e-7) / 86400.0 + offset_;
}

void SessionClock::setOffset(double days) {
    pinHeldMoments();
    offset_ = days;
}

void SessionClock::fix(double dayNumber) {
    pinHeldMoments();
    fixed_ = dayNumber;
}

void SessionClock::pinHeldMoments() {
    for (Moment* moment = held_; moment; moment = moment->outer) {
        if (!moment->at)
            moment->at = now();
    }
}

double SessionClock::statementTime() const {
    if (!held_)
        return now();
    if (!held_->at)
        held_->at = now();
    return *held_->at;
}

}  // namespace db
