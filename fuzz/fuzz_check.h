// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

namespace fuzzcheck {

// Ends the run, which the fuzzer reports as a finding, when ok is false.
inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace fuzzcheck
