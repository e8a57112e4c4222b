// Order of the position, rotation, size, colour and flag hooks, the
// automatic messages, and the error state.
#include "object_fixtures.h"

#include "modelbase/objects/messages.h"
#include "modelbase/objects/messaging_object.h"

namespace modelbase_object_hooks_test {

using zeltest::hook_log;
using zeltest::make_color;
using zeltest::test_part;

using log_lines = std::vector<std::string>;

// Every test here shares the one hook_log(), so a test that compares it clears it after building
// its parts and before the step under test. The whole list is compared, so an extra, missing or
// misplaced hook call fails as surely as a wrong value.
class ObjectHooks : public zeltest::object_model_test
{
};

TEST_F(ObjectHooks, PositionRunsAdaptThenBeforeThenOnSet)
{
    test_part part;
    // Makes the adapt step force y to 0, so the request 10,20,30 is taken as 10,0,30. The two can
    // then be told apart in the log: adapt_position shows the raw request, the later hooks the
    // adapted one.
    part.fixed_y = 0;
    part.set_placement_step(1);
    hook_log().clear();
    EXPECT_TRUE(part.set_position({10, 20, 30}));
    EXPECT_EQ(hook_log(), (log_lines{"adapt_position 10,20,30 step 1", "before_set_position 10,0,30",
                                     "on_set_position 0,0,0 -> 10,0,30"}));
    EXPECT_EQ(part.get_position(), (vector3<int>{10, 0, 30}));

    hook_log().clear();
    // The result is still true: it tells that the position was accepted, not that it changed.
    EXPECT_TRUE(part.set_position({10, 99, 30})); // adapted to the same position: nothing more
    EXPECT_EQ(hook_log(), (log_lines{"adapt_position 10,99,30 step 1"}));

    hook_log().clear();
    part.refuse_positions = true;
    // The refusal falls in the adapt step, so neither later hook runs and the position taken
    // before stays.
    EXPECT_FALSE(part.set_position({50, 0, 0}));
    EXPECT_EQ(hook_log(), (log_lines{"adapt_position 50,0,0 step 1"}));
    EXPECT_EQ(part.get_position(), (vector3<int>{10, 0, 30}));
}

TEST_F(ObjectHooks, SizeRunsAdaptThenBeforeThenOnSetAfterStoring)
{
    test_part part;
    part.max_width = 600;
    hook_log().clear();
    EXPECT_TRUE(part.set_size({800, 100, 50}));
    // The "stored" part is the size the object holds while on_set_size runs. It already reads
    // 600,100,50, so the hook may rely on the new size being in place.
    EXPECT_EQ(hook_log(), (log_lines{"adapt_size 800,100,50", "before_set_size 600,100,50",
                                     "on_set_size 0,0,0 -> 600,100,50 stored 600,100,50"}));
    EXPECT_EQ(part.get_width(), 600); // callers read back what was taken

    hook_log().clear();
    // One bad component refuses the whole size: the valid width of 100 is not taken either, and
    // the size stays 600,100,50.
    EXPECT_FALSE(part.set_size({100, -1, 50})); // refused
    EXPECT_EQ(hook_log(), (log_lines{"adapt_size 100,-1,50"}));
    EXPECT_EQ(part.get_size(), (vector3<int>{600, 100, 50}));

    hook_log().clear();
    part.set_depth(70);
    EXPECT_EQ(part.get_size(), (vector3<int>{600, 100, 70}));
    EXPECT_EQ(part.get_depth_type(), 70);
}

TEST_F(ObjectHooks, ColourRunsAdaptThenOnSetAndMayBeRefusedOrReplaced)
{
    auto oak = make_color("OAK");
    auto ash = make_color("ASH");
    auto white = make_color("WHITE");
    test_part part;
    hook_log().clear();
    EXPECT_TRUE(part.set_color(oak));
    EXPECT_EQ(hook_log(), (log_lines{"adapt_color OAK", "on_set_color none -> OAK"}));

    hook_log().clear();
    part.refused_colors = {"ASH"};
    EXPECT_FALSE(part.set_color(ash));
    EXPECT_EQ(hook_log(), (log_lines{"adapt_color ASH"}));
    // Compares the pointers, so the part must hold the very same colour object, not just an equal
    // one.
    EXPECT_EQ(part.get_color().get(), oak.get());

    hook_log().clear();
    part.replacement = white;
    // The part is OAK already, and OAK is asked for again, yet it turns WHITE. The test for "no
    // change" must therefore compare the adapted colour; comparing the request first would lose
    // the replacement.
    EXPECT_TRUE(part.set_color(oak));
    EXPECT_EQ(hook_log(), (log_lines{"adapt_color OAK", "on_set_color OAK -> WHITE"}));
    EXPECT_EQ(part.get_color().get(), white.get());
}

TEST_F(ObjectHooks, FlagsCallOnSetFlagOnlyWhenTheyChange)
{
    test_part part;
    hook_log().clear();
    EXPECT_FALSE(part.get_flag("FLAG_X"));
    part.set_flag("FLAG_X");
    part.set_flag("FLAG_X");
    EXPECT_TRUE(part.get_flag("FLAG_X"));
    part.remove_flag("FLAG_X");
    part.remove_flag("FLAG_X");
    EXPECT_FALSE(part.get_flag("FLAG_X"));
    // Four calls leave two lines: the second set and the second removal find the flag as they want
    // it and call no hook.
    EXPECT_EQ(hook_log(), (log_lines{"on_set_flag FLAG_X set", "on_set_flag FLAG_X removed"}));
}

TEST_F(ObjectHooks, RotationCallsOnSetRotation)
{
    test_part part;
    hook_log().clear();
    part.set_rotation(90.0);
    part.set_rotation(90.0);
    // One line for two calls, since the second asks for the angle already held.
    EXPECT_EQ(hook_log(), (log_lines{"on_set_rotation 0 -> 90"}));
}

TEST_F(ObjectHooks, ChangesAreAnnouncedToRegisteredListenersOnly)
{
    test_part sender, listener, bystander;
    sender.get_messenger()->register_object(&listener, zel::MSG_CHANNEL_SIZE_AND_POSITION);
    // If this second registration counted, the position and size lines would each appear twice in
    // listener.messages below.
    sender.get_messenger()->register_object(&listener, zel::MSG_CHANNEL_SIZE_AND_POSITION); // once only
    sender.get_messenger()->register_object(&listener, zel::MSG_CHANNEL_OBJECT_PROPERTIES);
    sender.set_position({5, 0, 0});
    // last_message gives the latest message, so the position change is examined before set_size
    // sends the next one.
    auto* moved = dynamic_cast<zel::vector3i_change_message*>(listener.last_message.get());
    // Must be an ASSERT: the lines below dereference the pointer, and a message of another type
    // gives null here.
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->get_sender(), &sender);
    EXPECT_EQ(moved->get_old_value(), (vector3<int>{0, 0, 0}));
    EXPECT_EQ(moved->get_new_value(), (vector3<int>{5, 0, 0}));
    sender.set_size({10, 20, 30});
    auto oak = make_color("OAK");
    sender.set_color(oak);
    sender.set_color(oak); // no change, no message
    auto* recoloured = dynamic_cast<zel::color_change_message*>(listener.last_message.get());
    ASSERT_NE(recoloured, nullptr);
    EXPECT_EQ(recoloured->get_new_value().get(), oak.get());
    // The sender had no colour before, so the old value is empty; receivers must expect that.
    EXPECT_FALSE(recoloured->get_old_value());
    EXPECT_EQ(listener.messages, (log_lines{"MSG_CHANNEL_SIZE_AND_POSITION MSG_ID_POSITION_CHANGED",
                                            "MSG_CHANNEL_SIZE_AND_POSITION MSG_ID_SIZE_CHANGED",
                                            "MSG_CHANNEL_OBJECT_PROPERTIES MSG_ID_COLOR_CHANGED"}));
    EXPECT_TRUE(bystander.messages.empty());
}

struct error_case
{
    const char* name;
    std::vector<int> sets; // set_error_state calls in order
    int expected;
};

TEST_F(ObjectHooks, ErrorBitsCombineAndZeroClears)
{
    // {2, 2} giving 2 and not 4 shows that bits are or-ed, not added. {1, 0, 8} giving 8 shows
    // that a zero drops the earlier bits without blocking later ones.
    const error_case cases[] = {
        {"one bit", {1}, 1},           {"bits combine", {1, 2, 4}, 7},    {"same bit twice", {2, 2}, 2},
        {"zero clears", {1, 4, 0}, 0}, {"set after clear", {1, 0, 8}, 8},
    };
    for (const auto& c : cases) {
        // A new part for each case, so no bits carry over from the one before.
        test_part part;
        for (int s : c.sets) {
            part.set_error_state(s);
        }
        EXPECT_EQ(part.get_error_state(), c.expected) << c.name;
    }
}

TEST_F(ObjectHooks, APassResetsOnlyItsOwnBits)
{
    test_part part;
    part.set_error_state(2);
    part.set_error_msg_id("ERR_HINGE");
    part.set_error_state(1 | 16);
    // The state is 2 | 1 | 16 = 19. Clearing 1, 4 and 16 leaves 2, and bit 4, which was not set,
    // does no harm. The message id stays as long as a bit remains and goes with the last one,
    // below.
    part.reset_error_state(1 | 4 | 16); // the validation pass of bits 1, 4, 16
    EXPECT_EQ(part.get_error_state(), 2);
    EXPECT_EQ(part.get_error_msg_id(), "ERR_HINGE");
    part.reset_error_state(2);
    EXPECT_EQ(part.get_error_state(), 0);
    EXPECT_EQ(part.get_error_msg_id(), "");

    part.set_error_state(1);
    part.set_error_msg_id("ERR_A");
    // The list is kept apart from the single id: get_error_msg() without an index still gives
    // ERR_A, while index 0 is the first list entry. An index past the end gives an empty text.
    part.add_error_msg_id_to_list("ERR_B");
    EXPECT_EQ(part.get_error_msg(), "ERR_A");
    EXPECT_EQ(part.get_error_msg(0), "ERR_B");
    EXPECT_EQ(part.get_error_msg(1), "");
    // Without a mask the reset clears all bits and empties the id list too.
    part.reset_error_state();
    EXPECT_EQ(part.get_error_state(), 0);
    EXPECT_EQ(part.get_number_of_error_ids_in_list(), 0);
}

} // namespace modelbase_object_hooks_test

namespace modelbase_object_hooks_test {

// An error's message ids and a colour extension travel with a copy, each
// object keeping its own; an object that never had them answers none.
TEST_F(ObjectHooks, MessageIdsAndColourExtensionTravelWithACopyAndStayItsOwn)
{
    test_part plain;
    EXPECT_EQ(plain.get_error_msg_id(), "");
    EXPECT_EQ(plain.get_number_of_error_ids_in_list(), 0);
    EXPECT_EQ(plain.get_error_msg_id(0), "");
    EXPECT_TRUE(plain.get_color_extension().empty());
    EXPECT_TRUE(plain.get_color_extension() == zel::color_extension());

    test_part part;
    part.set_error_state(1);
    part.set_error_msg_id("ERR_A");
    part.add_error_msg_id_to_list("ERR_B");
    part.add_error_msg_id_to_list("ERR_C");
    const zel::color_extension ral({}, "RAL 3020", "traffic red", 12.5, 2, true, 204, 6, 5);
    part.set_color_extension(ral);

    // clone() hands over a new object that the caller must delete, hence the unique_ptr.
    std::unique_ptr<zel::object> copy(part.clone());
    EXPECT_EQ(copy->get_error_msg_id(), "ERR_A");
    ASSERT_EQ(copy->get_number_of_error_ids_in_list(), 2);
    EXPECT_EQ(copy->get_error_msg_id(0), "ERR_B");
    EXPECT_EQ(copy->get_error_msg_id(1), "ERR_C");
    EXPECT_EQ(copy->get_error_msg_id(2), "");
    EXPECT_TRUE(copy->get_color_extension() == ral);

    // Emptying the copy and then reading the original would reveal ids or an extension shared
    // between the two.
    copy->reset_error_state();
    copy->set_color_extension(zel::color_extension());
    EXPECT_EQ(copy->get_number_of_error_ids_in_list(), 0);
    EXPECT_EQ(copy->get_error_msg_id(), "");
    EXPECT_TRUE(copy->get_color_extension().empty());
    // The original keeps its own.
    EXPECT_EQ(part.get_error_msg_id(), "ERR_A");
    EXPECT_EQ(part.get_number_of_error_ids_in_list(), 2);
    EXPECT_EQ(part.get_color_extension().get_id(), "RAL 3020");
    EXPECT_EQ(part.get_color_extension().get_description(), "traffic red");
}

} // namespace modelbase_object_hooks_test
