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

SessionClock::Hold::Hold(SessionClock& clock, double moment)
    : clock_(clock), previous_(clock.held_) {
    clock_.held_ = moment;
}

SessionClock::Hold::~Hold() {
    clock_.held_ = previous_;
}

}  // namespace db
