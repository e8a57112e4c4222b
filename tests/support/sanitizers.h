// Which sanitizers instrument the test program, whichever compiler built it
// (GCC defines __SANITIZE_ADDRESS__, clang answers __has_feature).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ZEL_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef ZEL_TEST_ADDRESS_SANITIZER
#define ZEL_TEST_ADDRESS_SANITIZER 0
#endif
