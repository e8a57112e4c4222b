// Index and invariant checks that stay on in every build: a failed check
// prints the condition and stops the program.
#pragma once

namespace util {
[[noreturn]] void assertion_failed(const char* condition, const char* file, int line);
}

#define ZEL_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::util::assertion_failed(#cond, __FILE__, __LINE__))
