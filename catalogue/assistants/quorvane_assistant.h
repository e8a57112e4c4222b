// The catalogue's design assistants: their common base with its icon, the
// operations that find or create the assistants of a design, the scan that
// makes sure a design has the assistants its objects call for.
#pragma once

#include "modelbase/assistants/assistant.h"
#include "modelbase/assistants/assistant_icon.h"

#include <string>

namespace zel {

class assistant_manager;
class light_accessories_assistant;
class lowboard_assistant_master;
class object_space;

// The base of every assistant the plug-in puts into a design's assistant
// manager; the plug-in's assistants are exactly the objects of this class and
// its subclasses. Its id is "quorvane_assistant" until a subclass sets its own.
class quorvane_assistant : public assistant
{
public:
    explicit quorvane_assistant(translation_repository* repository);
    ~quorvane_assistant() override;

    // One icon: index 0 is the assistant's icon, every other index null.
    int get_icon_count() override;
    assistant_icon* get_icon(int index) override;

protected:
    // Colours the icon (standard white at alpha 0.8, mouse-over opaque white)
    // and gives it the textures and size of the collection's icon pictures of
    // the two names; a name without picture leaves that texture unset.
    void set_up_icon(const std::string& standard_image, const std::string& pressed_image);
    assistant_icon& icon() { return m_icon; }

private:
    assistant_icon m_icon;
};

// The design's light accessories assistant, or null. The first one the space's
// manager holds that is not marked for removal is taken; without one and with
// `create` set, a new one is given to the manager while it uses assistants.
// Every assistant found or created is asked to evaluate. Null without a space
// or a manager.
light_accessories_assistant* find_light_accessories_assistant(object_space* space, bool create);
// The same for the low-interior master.
lowboard_assistant_master* find_lowboard_assistant_master(object_space* space, bool create);
// Both on the design of the collection's host.
light_accessories_assistant* find_light_accessories_assistant(bool create);
lowboard_assistant_master* find_lowboard_assistant_master(bool create);

// Creates the assistants that the objects of the design call for, where the
// manager holds none yet, and asks them to evaluate: shelf lights and shelf
// LED strips call for the light accessories assistant, walled interiors for
// the low-interior master.
void scan_design_for_assistants(object_space* space);

} // namespace zel
