// The warning beep of a part that refuses what it is given or a drag it
// cannot follow (D-251): a walled interior that cannot be built where it is
// placed, a bottom profile that a door system refuses, a door's failed
// layout. The host application's beep, which a test replaces to count it;
// defined with the design assistants' placing host in
// catalogue/assistants/interior_placing_host.cpp.
#pragma once

#include <functional>

namespace zel {

// The host application's beep (nothing without a running application).
void beep_refused_placing();
// Puts another sound in place of the host's beep (tests count it) and
// answers the one it replaces; an empty function brings the host's back.
std::function<void()> set_refusal_beep(std::function<void()> beep);

} // namespace zel
