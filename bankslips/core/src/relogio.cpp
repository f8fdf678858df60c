// The slips run on the GUI thread only, so the stopped clock is a plain pointer; a clock stopped
// inside another gives the outer one back when it goes.
#include "bankslips/core/relogio.h"

namespace bankslips {

namespace {

const RelogioParado* relogioParado = nullptr;

}  // namespace

RelogioParado::RelogioParado(rtl::TDateTime momento) : anterior_(relogioParado), momento_(momento) {
    relogioParado = this;
}

RelogioParado::~RelogioParado() {
    relogioParado = anterior_;
}

rtl::TDateTime AgoraNoRelogio() {
    return relogioParado != nullptr ? relogioParado->momento_ : rtl::Now();
}

}  // namespace bankslips
