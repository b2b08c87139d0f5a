// The process's own memory as the kernel reports it in /proc/self/status,
// for the test and the benchmark that bound what a movie's frames cost.
#pragma once

namespace kit_harness {

// A field of /proc/self/status in KB (VmRSS: resident now; VmHWM: the peak
// since the last reset), or -1 where the file or the field is missing.
long ProcessStatusKb(const char* field);

// Resets the peak to the resident memory now; false where the kernel does
// not let the process (the peak then counts from the process's start).
bool ResetPeakResident();

}  // namespace kit_harness
