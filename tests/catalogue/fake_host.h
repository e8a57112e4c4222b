// The catalogue tests use the probe's recording host.
#pragma once

#include "catalogue/probe/fake_host.h"

namespace qrvtest {

using qrvprobe::fake_host;
using qrvprobe::feedback_call;
using qrvprobe::layer_call;

} // namespace qrvtest
