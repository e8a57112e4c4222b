// The design assistants and the beep that placing a walled interior reaches
// through the plug-in.
#include "catalogue/interiors/interior_placing_host.h"

#include "catalogue/assistants/lowboard_assistants.h"
#include "catalogue/assistants/quorvane_assistant.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/interiors/walled_interior.h"
#include "modelbase/p_interface.h"

#include <QApplication>

#include <utility>

namespace zel {

namespace {

// Holds one replaceable beep callback in a function-local static that starts empty. A refused
// placing calls it if set and otherwise beeps through Qt, while a placed run goes to the lowboard
// master lookup.
std::function<void()>& refusal_beep()
{
    static std::function<void()> beep;
    return beep;
}

} // namespace

void reevaluate_after_placing(walled_interior* run)
{
    if (run) {
        find_lowboard_assistant_master(run->get_object_space(), true);
    }
}

void beep_refused_placing()
{
    if (refusal_beep()) {
        refusal_beep()();
        return;
    }
    p_interface* host = current_host();
    // Without a host or its application nothing sounds.
    if (host && host->get_application()) {
        QApplication::beep();
    }
}

std::function<void()> set_refusal_beep(std::function<void()> beep)
{
    // Returns the previous callback so that a caller can put it back.
    return std::exchange(refusal_beep(), std::move(beep));
}

} // namespace zel
