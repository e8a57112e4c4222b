// The roof tool against a placer double and a recording host: a fresh placer
// on every installation with the variant and board, the variant changed
// while installed, moves and the click handed over, and the tool ending
// after one click or a right press.
#include "../frames/frame_fakes.h"
#include "catalogue/editing/roof_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tests_catalogue_editing_roof_tool_test {

using namespace frametest;

struct placer_log
{
    std::vector<std::string> calls;
    int made = 0;
    int deleted = 0;
    bool last_extended = false;
    bool answer = false;
};

class recording_placer : public zel::roof_placer
{
public:
    explicit recording_placer(placer_log& log) : m_log(log) {}
    ~recording_placer() override { ++m_log.deleted; }
    bool commit() override
    {
        m_log.calls.push_back("place");
        return m_log.answer;
    }
    void track(int x, int y, camera* view_camera, projector*) override
    {
        m_log.calls.push_back("move " + std::to_string(x) + " " + std::to_string(y) +
                              (view_camera ? " with camera" : " without camera"));
    }
    void set_board_info(const board_info* board) override { m_log.calls.push_back(board ? "board" : "no board"); }

private:
    placer_log& m_log;
};

struct roof_tool_test : ::testing::Test
{
    void SetUp() override
    {
        host.view_camera = &view_camera;
        collection.host = &host;
        previous = zel::set_roof_placer_factory([this](zel::translation_repository*, zel::object_space*, bool extended) {
            ++log.made;
            log.last_extended = extended;
            return std::make_unique<recording_placer>(log);
        });
    }
    void TearDown() override { zel::set_roof_placer_factory(previous); }

    placer_log log;
    frame_host host;
    fake_frame_collection collection;
    scoped_frame_collection installed{collection};
    camera view_camera{vector3<double>(0, 20000, 0), vector3<double>(0, -1, 0)};
    zel::roof_placer_factory previous;
};

TEST_F(roof_tool_test, EachInstallationMakesAFreshPlacerOfTheVariantWithTheBoard)
{
    mouse_add_interior_roof tool;
    const auto* board = reinterpret_cast<const board_info*>(&log); // a distinct address, never read
    tool.set_placer_variant(true);
    tool.set_roof_board(board);
    EXPECT_EQ(log.made, 0) << "no placer before the tool is installed";
    host.set_mouse_handler(&tool);
    ASSERT_NE(tool.get_placer(), nullptr);
    EXPECT_EQ(log.made, 1);
    EXPECT_TRUE(log.last_extended);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"board"}));

    // Changing the variant while installed rebuilds the placer at once, without a board.
    tool.set_placer_variant(false);
    EXPECT_EQ(log.made, 2);
    EXPECT_EQ(log.deleted, 1);
    EXPECT_FALSE(log.last_extended);
    tool.set_roof_board(board);

    tool.mouse_move(nullptr, 0, 10, 20);
    EXPECT_EQ(log.calls.back(), "move 10 20 with camera");
    host.set_mouse_handler(nullptr);
    EXPECT_EQ(tool.get_placer(), nullptr);
    EXPECT_EQ(log.deleted, 2) << "deactivating deletes the placer";
}

TEST_F(roof_tool_test, OneClickEndsTheToolWhetherOrNotARoofWentThere)
{
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        mouse_add_interior_roof tool;
        log.answer = placed;
        log.calls.clear();
        const int neutral_before = host.neutral_calls;
        host.set_mouse_handler(&tool);
        tool.click(nullptr, mb_left, 0, 5, 5);
        EXPECT_EQ(log.calls.back(), "place");
        EXPECT_EQ(host.neutral_calls, neutral_before + 1);
        EXPECT_EQ(tool.get_placer(), nullptr);
    }
}

TEST_F(roof_tool_test, ARightPressEndsTheToolWithoutPlacing)
{
    mouse_add_interior_roof tool;
    host.set_mouse_handler(&tool);
    tool.mouse_down(nullptr, mb_right, 0, 5, 5);
    EXPECT_EQ(host.neutral_calls, 1);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "place"), 0);
    tool.mouse_down(nullptr, mb_left, 0, 5, 5);
    EXPECT_EQ(host.neutral_calls, 1) << "other buttons do nothing";
}

} // namespace tests_catalogue_editing_roof_tool_test
