// The help handler: help files opened at their start or at a class's topic.
#include "modelbase/ui/context_help_handler.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace modelbase_ui_context_help_handler_test {

// The help handler is run against a small HTML file in a temporary directory, while a recording
// opener stands in for the browser. SetUp installs the opener and writes the file; each test then
// points its own handler at a path, and the URLs that reach the opener collect in `opened`, in
// call order. The opener belongs to the class rather than to a handler and captures the fixture,
// so TearDown has to clear it before the fixture goes away.
class help_handler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        context_help_handler::set_url_opener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        file = (dir.path() / "ZEL-II_Applicatie-EN.html").string();
        // One topic is a single-quoted id on a heading, the other the name of an anchor, so both
        // spellings are searched.
        zeltest::write_file(file, "<html><body><h1 id=\"toc\">Help</h1>\n<h2 id='std_wall'>Walls</h2>"
                                  "<a name=\"std_box_obstacle\"></a></body></html>");
    }
    void TearDown() override { context_help_handler::set_url_opener({}); }

    zeltest::temp_dir dir{"help"};
    std::string file;
    std::vector<std::string> opened;
};

TEST_F(help_handler, FindsTopicsByElementIdOrAnchorName)
{
    context_help_handler help;
    help.set_file_name(file);
    EXPECT_TRUE(help.has_topic("std_wall"));
    EXPECT_TRUE(help.has_topic("std_box_obstacle"));
    // The existing id std_wall is only the beginning of this name, so a match on part of a name
    // would fail here.
    EXPECT_FALSE(help.has_topic("std_wall_obj"));
}

TEST_F(help_handler, OpensTheTopicOrElseTheStart)
{
    context_help_handler help;
    help.set_file_name(file);
    EXPECT_TRUE(help.show_help("std_wall"));
    // An unknown topic still counts as shown, because the file opens at its start, without a
    // fragment.
    EXPECT_TRUE(help.show_help("unknown_class"));
    EXPECT_TRUE(help.show_toc());
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], "file://" + file + "#std_wall");
    EXPECT_EQ(opened[1], "file://" + file);
    EXPECT_EQ(opened[2], "file://" + file);
}

TEST_F(help_handler, AMissingFileOpensNothing)
{
    context_help_handler help;
    help.set_file_name((dir.path() / "missing.html").string());
    EXPECT_FALSE(help.show_toc());
    EXPECT_FALSE(help.has_topic("std_wall"));
    EXPECT_FALSE(help.show_help("std_wall"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(help_handler, ReleaseForgetsTheFile)
{
    context_help_handler help;
    help.set_file_name(file);
    ASSERT_TRUE(help.has_topic("std_wall"));
    help.release();
    EXPECT_EQ(help.get_file_name(), "");
    EXPECT_FALSE(help.has_topic("std_wall"));
    EXPECT_FALSE(help.show_toc());
}

} // namespace modelbase_ui_context_help_handler_test
