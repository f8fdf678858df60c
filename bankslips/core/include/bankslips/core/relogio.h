// The computer's clock as the slips read it, for the rules that take the current year rather
// than a date of the slip. Tests stop it at a moment of their own with RelogioParado, so the
// turn of a year can be shown on any day:
//   const RelogioParado relogio(rtl::EncodeDate(2025, 12, 31));  // AgoraNoRelogio() is that day
#pragma once

#include "rtl/datetime.h"

namespace bankslips {

// The local wall-clock time, or the moment a RelogioParado holds.
rtl::TDateTime AgoraNoRelogio();

// While it lives, the clock reads its moment; the clock runs again when it goes.
class RelogioParado {
  public:
    explicit RelogioParado(rtl::TDateTime momento);
    ~RelogioParado();
    RelogioParado(const RelogioParado&) = delete;
    RelogioParado& operator=(const RelogioParado&) = delete;

  private:
    const RelogioParado* anterior_;
    rtl::TDateTime momento_;
    friend rtl::TDateTime AgoraNoRelogio();
};

}  // namespace bankslips
