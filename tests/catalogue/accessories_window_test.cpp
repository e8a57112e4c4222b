// The accessories dialog opened the ways the frames open it, on the seed
// catalogue: focused on a category's first accessory that is not obsolete,
// one undo step of the design after OK and none after Cancel; the light
// accessories assistant's action opens it on the one-channel switch.
#include "catalogue/assistants/light_accessories_assistant.h"
#include "catalogue/data/accessories.h"
#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/frames/accessories_dialog.h"
#include "catalogue/frames/interior_accessories_frame.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "modelbase/space/object_space.h"
#include "widget_application.h"

#include <QApplication>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace qrvtest {
namespace {

struct accessories_window : catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }

    // Answers the dialog that the next modal run shows: the focused spin box's
    // name and its new value, then OK or Cancel.
    void answer_dialog(bool ok, int amount)
    {
        QTimer::singleShot(0, [this, ok, amount] {
            auto* dialog = dynamic_cast<TfAccessories*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            for (const auto& [accessory, edit] : dialog->spin_edits()) {
                if (edit == dialog->get_focus_edit()) {
                    focused = accessory->get_id();
                    edit->setValue(amount);
                }
            }
            (ok ? dialog->sbOK : dialog->sbCancel)->click();
        });
    }

    zel::object_space space{nullptr};
    int snapshots = 0;
    std::string focused;
};

TEST_F(accessories_window, the_interior_button_opens_the_first_interior_accessory_and_ok_takes_one_undo_step)
{
    provide_data();
    start();
    host.space = &space;
    space.on_snapshot = [this](zel::object*) { ++snapshots; };
    ASSERT_NE(fFrameCats, nullptr);
    auto* frame = dynamic_cast<TfrCatInteriorAccessories*>(fFrameCats->frCatInteriorAccessories1.get());
    ASSERT_NE(frame, nullptr);

    answer_dialog(true, 2);
    frame->sbAccessories->click();
    const refcount_ptr<zel::accessory_category> interiors = get_collection()->get_accessory_categories().front();
    ASSERT_EQ(interiors->get_id(), "ACC_CAT_INTERIORS");
    std::string first;
    for (const auto& sub : interiors->get_sub_categories()) {
        for (const auto& a : sub->get_accessories()) {
            if (first.empty() && !a->is_obsolete()) {
                first = a->get_id();
            }
        }
    }
    EXPECT_EQ(focused, first);
    EXPECT_EQ(get_collection()->get_accessory_index().at(first)->get_amount(), 2);
    EXPECT_EQ(snapshots, 1);

    // Cancel: no amount and no undo step.
    answer_dialog(false, 7);
    EXPECT_FALSE(show_accessories_category("ACC_CAT_DOORS"));
    EXPECT_EQ(snapshots, 1);
    EXPECT_NE(focused, first);
    EXPECT_NE(get_collection()->get_accessory_index().at(focused)->get_amount(), 7);

    // OK without a change still takes the undo step.
    answer_dialog(true, 2);
    EXPECT_TRUE(show_accessories_dialog(first));
    EXPECT_EQ(focused, first);
    EXPECT_EQ(snapshots, 2);
    host.space = nullptr;
}

// The door accessory frame's button opens the dialog on the first door accessory.
TEST_F(accessories_window, the_door_accessory_button_opens_the_first_door_accessory)
{
    provide_data();
    start();
    host.space = &space;
    ASSERT_NE(fFrameCats, nullptr);
    auto* frame = dynamic_cast<TfrCatDoorAccessories*>(fFrameCats->frCatDoorAccessories1.get());
    ASSERT_NE(frame, nullptr);
    refcount_ptr<zel::accessory_category> doors;
    for (const auto& category : get_collection()->get_accessory_categories()) {
        if (category->get_id() == "ACC_CAT_DOORS") {
            doors = category;
        }
    }
    ASSERT_TRUE(doors);
    std::string first;
    for (const auto& sub : doors->get_sub_categories()) {
        for (const auto& a : sub->get_accessories()) {
            if (first.empty() && !a->is_obsolete()) {
                first = a->get_id();
            }
        }
    }
    ASSERT_FALSE(first.empty());
    answer_dialog(true, 3);
    frame->sbAccessories->click();
    EXPECT_EQ(focused, first);
    EXPECT_EQ(get_collection()->get_accessory_index().at(first)->get_amount(), 3);
}

TEST_F(accessories_window, the_light_assistants_list_action_opens_the_dialog_on_the_switch)
{
    provide_data();
    start();
    host.space = &space;
    space.on_snapshot = [this](zel::object*) { ++snapshots; };
    zel::light_accessories_assistant assistant(&catalogue_translations);
    const zel::assistant_action open_list = assistant.get_action("ACTION_ACC_LIST");
    ASSERT_TRUE(open_list);
    answer_dialog(true, 1);
    open_list(nullptr);
    EXPECT_EQ(focused, "ACC_SHELF_LIGHT_SWITCH_1_CHANNEL");
    EXPECT_EQ(get_collection()->get_accessory_index().at(focused)->get_amount(), 1);
    EXPECT_EQ(snapshots, 1);
    host.space = nullptr;
}

} // namespace
} // namespace qrvtest
