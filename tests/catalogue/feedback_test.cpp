// The feedback holder: what reaches the host's feedback panel.
#include "catalogue/data/feedback.h"
#include "catalogue_fixture.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/variable_size_drawer.h"
#include "catalogue/grips/grip_models.h"
#include "modelbase/translation_repository.h"

namespace qrvtest {
namespace {

// Sends messages through the feedback holder with set_message, show and set_active, and compares
// what arrives in host.feedback, the recorded call list the tests share. Tests that expect a call
// run provide_data and then start first; the one that skips both expects the list to stay empty.
// The last test leaves the panel and looks at the words of a refusal, which begin with the part's
// display name or with a translated substitute.
struct feedback_case
{
    const char* what;
    int kind;
    const char* text;
    const char* picture;
    feedback_call shown;
};

TEST_F(catalogue, feedback_show_hands_the_message_or_clears_the_panel)
{
    provide_data();
    start();
    const std::string folder = (where.data_folder / "img" / "Feedback").string() + "/";
    EXPECT_EQ(feedback.get_picture_folder(), folder);
    const feedback_case cases[] = {
        {"text and picture", 2, "Grip refused", "GripFramedDoorsGlass.jpg",
         {2, true, "Grip refused", folder + "GripFramedDoorsGlass.jpg"}},
        {"text without picture: no bare folder", 2, "Grip refused", "", {2, true, "Grip refused", ""}},
        {"picture without text is still shown", 2, "", "Mirror.jpg", {2, true, "", folder + "Mirror.jpg"}},
        {"the reset message clears", 0, "", "", {0, false, "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, because the list keeps earlier calls and the size check below
        // wants exactly one call from set_message and show together.
        host.feedback.clear();
        feedback.set_message(c.kind, c.text, c.picture);
        feedback.show();
        ASSERT_EQ(host.feedback.size(), 1u);
        EXPECT_EQ(host.feedback.front(), c.shown);
    }
}

TEST_F(catalogue, feedback_deactivation_clears_the_panel_and_activation_does_nothing)
{
    provide_data();
    start();
    feedback.set_message(2, "kept", "kept.jpg");
    feedback.set_active(true);
    EXPECT_TRUE(host.feedback.empty());
    feedback.set_active(false);
    // Switching off sends the same call as the reset message, yet the holder keeps its own text,
    // as the next check shows.
    EXPECT_EQ(host.feedback, (std::vector<feedback_call>{{0, false, "", ""}}));
    EXPECT_EQ(feedback.get_text(), "kept");
}

TEST_F(catalogue, feedback_without_a_collection_reaches_no_host)
{
    feedback.set_message(2, "text", "");
    feedback.show();
    feedback.set_active(false);
    EXPECT_TRUE(host.feedback.empty());
}

// A refusal names the part it refuses; a part without a name yet (a drawer
// before it stands in a module) is "This part", never a blank.
TEST_F(catalogue, a_refusal_names_its_part_or_this_part_without_a_name)
{
    provide_data();
    start();
    zel::variable_size_drawer loose(nullptr);
    ASSERT_EQ(loose.get_display_name(), "");
    const std::string this_part = catalogue_translations.get_string("ERR_PLACE_THIS_PART");
    EXPECT_EQ(refusal_subject(&loose), this_part);
    EXPECT_EQ(refusal_subject(nullptr), this_part);
    // Position 0 means the finished sentence starts with the subject, so the substitute has to
    // read well as its opening words.
    EXPECT_EQ(catalogue_text_with("ERR_PLACE_NOTHING_UNDER_MOUSE", {refusal_subject(&loose)}).find(this_part), 0u);
    zel::grip_knob knob(nullptr);
    ASSERT_NE(knob.get_display_name(), "");
    EXPECT_EQ(refusal_subject(&knob), knob.get_display_name());
}

} // namespace
} // namespace qrvtest
