// The long Krellin and Munsel handles and the Munsel handle 500 are doors'
// grips that a drawer front refuses, saying they go onto a door; a knob it
// takes.
#pragma once

#include "catalogue/grips/grip_models.h"
#include "modelbase/translation_repository.h"

#include <gtest/gtest.h>

#include <memory>

namespace tests_catalogue_drawers_door_handle_refusals {

// Texts in which the reason of a door's grip on a drawer reads "onto a door".
inline std::unique_ptr<zel::translation_repository> door_grip_texts()
{
    auto texts = std::make_unique<zel::translation_repository>();
    texts->add_dict_entry(new zel::dict_entry("ERR_GRIP_ONLY_ON_DOORS", "", "onto a door", "", "", "", ""));
    EXPECT_TRUE(texts->set_language("English"));
    return texts;
}

// The holder (made with door_grip_texts()) refuses the three door handles with
// that reason and takes a knob without one.
template <class Holder> void expect_refuses_the_door_handles(Holder& holder)
{
    const zel::grip_krellin_handle_1040 krellin(nullptr);
    const zel::grip_munsel_handle_1150 munsel_long(nullptr);
    const zel::grip_munsel_handle_500 munsel(nullptr);
    const zel::grip_knob knob(nullptr);
    for (const zel::interior_grip* grip : {static_cast<const zel::interior_grip*>(&krellin),
                                           static_cast<const zel::interior_grip*>(&munsel_long),
                                           static_cast<const zel::interior_grip*>(&munsel)}) {
        EXPECT_FALSE(holder.accepts_grip(grip)) << grip->class_id();
        EXPECT_EQ(holder.refusal_reason(*grip), "onto a door") << grip->class_id();
    }
    EXPECT_TRUE(holder.accepts_grip(&knob));
    EXPECT_EQ(holder.refusal_reason(knob), "");
}

} // namespace tests_catalogue_drawers_door_handle_refusals
