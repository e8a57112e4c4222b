// Version of the foundation library, compiled in.
#pragma once

namespace util {
const char* zelutil_version();
}
