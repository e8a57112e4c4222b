// Version of geomkit, compiled in.
#pragma once

namespace graphics {
const char* geomkit_version();
}
