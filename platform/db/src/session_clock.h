// The server's clock of one session: what SYSDATE reads and where every date that the engine
// completes from today takes its year and month (TO_DATE without them, text turned into a
// date). It is the local clock in whole seconds, moved by an offset or stopped at a moment,
// the seams of tests and of `erp-host run --clock-offset`. One design decision: a statement
// holds one moment (a top-level call of SQL its own, each statement of a block its own), read
// from the clock when something inside it first asks, so that a statement that never reads the
// clock pays nothing for it; every later reading inside it, also by the SQL of a function it
// calls, is that moment, so SYSDATE is constant in one statement: stopped at 45658.5 (2025-01-01
// 12:00) with an offset of -1 day, every reading is 45657.5 (2024-12-31 12:00), and
// TO_DATE('15/03', 'dd/mm') is 2024-03-15.
#pragma once

#include <optional>

namespace db {

class SessionClock {
  public:
    // A statement running while the clock moves keeps the moment it started in.
    void setOffset(double days);
    void fix(double dayNumber);

    // The clock as it reads at this instant.
    double now() const;
    // The moment held by the call that is running (read now if nothing read it yet), or now()
    // outside any.
    double statementTime() const;
    bool holding() const { return held_ != nullptr; }
    bool isFixed() const { return fixed_.has_value(); }
    double offset() const { return offset_; }

    // One statement's moment: empty until the first reading inside the statement.
    struct Moment {
        std::optional<double> at;
        Moment* outer = nullptr;  // the one held around it while it is held
    };

    // Holds a moment as the statement time while it lives: a top-level call's, or the one a
    // cursor was opened with while its rows are fetched later.
    // Inline, as every call and every fetch of a cursor takes one.
    class Hold {
      public:
        Hold(SessionClock& clock, Moment& moment)
            : clock_(clock), previous_(clock.held_), moment_(moment), previousOuter_(moment.outer) {
            if (previous_ != &moment)
                moment.outer = previous_;
            clock_.held_ = &moment;
        }
        ~Hold() {
            moment_.outer = previousOuter_;
            clock_.held_ = previous_;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        SessionClock& clock_;
        Moment* previous_;
        Moment& moment_;
        Moment* previousOuter_;
    };

    // A statement's own moment, unless the call around it holds one already.
    class OwnMoment {
      public:
        explicit OwnMoment(SessionClock& clock) {
            if (!clock.holding())
                hold_.emplace(clock, moment_);
        }

      private:
        Moment moment_;
        std::optional<Hold> hold_;
    };

  private:
    void pinHeldMoments();

    double offset_ = 0;
    std::optional<double> fixed_;
    Moment* held_ = nullptr;
};

}  // namespace db
