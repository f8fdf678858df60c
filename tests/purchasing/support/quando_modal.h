// The test support's wait for a modal window, under the names purchasing's tests use.
#pragma once

#include "support/quando_modal.h"

namespace purchasing_test {

using support::JanelaModal;
using support::QuandoModal;

}  // namespace purchasing_test
