// Marks a fuzz target's own checking code: it runs on every input like the
// code under test, but its branches and comparisons say nothing about the
// input worth keeping, so it gives the fuzzer no coverage feedback. Under
// libFuzzer that feedback is a call per comparison, which in a loop over a
// whole stage or script table costs more than the check itself. The
// sanitizers still watch it.
#pragma once

#if defined(__clang__)
#define MC_CHECK_CODE __attribute__((no_sanitize("coverage")))
#else
#define MC_CHECK_CODE
#endif
