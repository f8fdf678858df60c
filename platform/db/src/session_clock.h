// The server's clock of one session: what SYSDATE reads and where every date that the engine
// completes from today takes its year and month (TO_DATE without them, text turned into a
// date). It is the local clock in whole seconds, moved by an offset or stopped at a moment,
// the seams of tests and of `erp-host run --clock-offset`. One design decision: a statement
// holds the moment it started (a top-level call of SQL its start, each statement of a block
// its own), and every reading inside it, also by the SQL of a function it calls, is that
// moment, so SYSDATE is constant in one statement: stopped at 45658.5 (2025-01-01 12:00) with
// an offset of -1 day, every reading is 45657.5 (2024-12-31 12:00), and TO_DATE('15/03',
// 'dd/mm') is 2024-03-15.
#pragma once

#include <optional>

namespace db {

class SessionClock {
  public:
    void setOffset(double days) { offset_ = days; }
    void fix(double dayNumber) { fixed_ = dayNumber; }

    // The clock as it reads at this instant.
    double now() const;
    // The moment held by the call that is running, or now() outside any.
    double statementTime() const { return held_ ? *held_ : now(); }

    // Holds a moment as the statement time while it lives: a top-level call's start, or
    // the moment a cursor was opened while its rows are fetched later.
    class Hold {
      public:
        Hold(SessionClock& clock, double moment);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

      private:
        SessionClock& clock_;
        std::optional<double> previous_;
    };

  private:
    double offset_ = 0;
    std::optional<double> fixed_;
    std::optional<double> held_;
};

}  // namespace db
