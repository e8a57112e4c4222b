// The warning beep of a refused placing or drag (D-251): the host
// application's beep, which a test replaces to count it. Declared here for
// the parts and assemblies alike; defined in catalogue/assistants/.
#pragma once

#include <functional>

namespace zel {

void beep_refused_placing();
// Puts another sound in place of the host's beep (tests count it) and
// answers the one it replaces; an empty function brings the host's back.
std::function<void()> set_refusal_beep(std::function<void()> beep);

} // namespace zel
