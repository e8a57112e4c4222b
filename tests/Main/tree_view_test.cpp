// The object tree window and its memo stream buffer.
#include "Main/dialogs/TFormTreeView.h"
#include "Main/dialogs/tmemo_streambuf.h"
#include "graphics/primitives/box.h"
#include "modelbase/objects/sized_object.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace Main_tree_view_test {

// A cabinet of the design: a sized object with one box.
class cabinet : public zel::sized_object
{
public:
    // The null parent makes each cabinet start outside any tree; the fixture then joins them with
    // add_object. The box is named because the selection test looks for "body" in the primitives
    // memo.
    explicit cabinet(const std::string& id) : sized_object(nullptr)
    {
        set_id(id);
        body.set_name("body");
    }
    object* do_clone() const override { return new cabinet(get_id()); }
    std::string class_id() const override { return "tree_cabinet"; }
    void do_publish(unsigned flags) override
    {
        sized_object::do_publish(flags);
        add_primitive(&body, 2, flags);
    }
    primitives::box body;
};

// A remark: an object without size or primitives.
class remark : public zel::object
{
public:
    remark() : object(nullptr) { set_id("remark"); }
    object* do_clone() const override { return new remark(); }
    std::string class_id() const override { return "tree_remark"; }
};

// The window is given a function that returns wardrobe, shelf and note. The shelf comes both from
// that function and as a child of the wardrobe, which is what the first test relies on.
class tree_view : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wardrobe.add_object(shelf);
        wardrobe.set_size(vector3<int>(20000, 24000, 6000));
        wardrobe.set_position(vector3<int>(100, 0, 200));
        window = std::make_unique<TFormTreeView>(
            nullptr, [this] { return std::vector<zel::object*>{&wardrobe, shelf, &note}; });
    }
    void TearDown() override
    {
        // The window goes first, as its function hands out pointers to the objects below. The
        // shelf is taken out of the wardrobe before it is deleted, so that the wardrobe, a member
        // destroyed later, holds no pointer to it.
        window.reset();
        wardrobe.remove_child_object(shelf);
        delete shelf;
    }

    cabinet wardrobe{"wardrobe"};
    cabinet* shelf = new cabinet("shelf");
    remark note;
    std::unique_ptr<TFormTreeView> window;
};

// Three objects are handed over but only two rows stand at the top: the wardrobe, with the shelf
// under it, and the note.
TEST_F(tree_view, AChildIsListedOnceUnderItsParent)
{
    ASSERT_EQ(window->TreeView1->topLevelItemCount(), 2);
    QTreeWidgetItem* top = window->TreeView1->topLevelItem(0);
    EXPECT_TRUE(top->text(0).startsWith("Main_tree_view_test::cabinet - ")) << top->text(0).toStdString();
    ASSERT_EQ(top->childCount(), 1);
    EXPECT_EQ(window->object_of(top->child(0)), shelf);
    EXPECT_EQ(window->object_of(window->TreeView1->topLevelItem(1)), &note);
}

// The tree row starts with the C++ class name, while Label5 and the root of the XML tree use
// class_id().
TEST_F(tree_view, SelectingAnObjectShowsItsPropertiesXmlAndPrimitives)
{
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(0));
    EXPECT_EQ(window->Label1->text(), "(100, 0, 200)");
    EXPECT_EQ(window->Label2->text(), "(20000, 24000, 6000)");
    EXPECT_EQ(window->Label5->text(), "tree_cabinet");
    EXPECT_FALSE(window->Label3->text().isEmpty());
    ASSERT_EQ(window->XMLTreeView->topLevelItemCount(), 1);
    EXPECT_TRUE(window->XMLTreeView->topLevelItem(0)->text(0).startsWith("tree_cabinet: "));
    EXPECT_TRUE(window->XMLTreeView->topLevelItem(0)->isExpanded());
    EXPECT_GT(window->XMLTreeView->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(window->Memo1->toPlainText().contains("body"));
}

TEST_F(tree_view, AnObjectWithoutSizeLeavesTheSizeLineEmpty)
{
    // The cabinet is selected first so that the size line holds text; without this step an empty
    // Label2 would not show that selecting the remark clears it.
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(0));
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(1));
    EXPECT_EQ(window->Label2->text(), "");
    EXPECT_EQ(window->Label5->text(), "tree_remark");
    EXPECT_TRUE(window->Memo1->toPlainText().isEmpty()); // no primitives
}

TEST_F(tree_view, RefreshClearsWithoutFillingFromTheVanishingSelection)
{
    window->TreeView1->setCurrentItem(window->TreeView1->topLevelItem(1));
    // This text serves as a marker: if emptying the tree moved the selection and filled the
    // details again, the label would be overwritten.
    window->Label3->setText("kept");
    window->RefreshButton->click();
    EXPECT_EQ(window->Label3->text(), "kept");
    EXPECT_EQ(window->XMLTreeView->topLevelItemCount(), 0);
    EXPECT_EQ(window->TreeView1->topLevelItemCount(), 2);
}

TEST(tmemo_streambuf, FillsTheMemoIn256CharacterPiecesOnSyncAndAtTheEnd)
{
    QPlainTextEdit memo;
    {
        tmemo_streambuf buffer(&memo);
        std::ostream out(&buffer);
        // These 256 characters just fill the buffer, so nothing reaches the memo until the next
        // one, 'b', needs room.
        out << std::string(256, 'a');
        EXPECT_EQ(memo.toPlainText().size(), 0);
        out << 'b';
        EXPECT_EQ(memo.toPlainText(), QString(256, 'a'));
        out << "cd";
        out.flush();
        EXPECT_EQ(memo.toPlainText(), QString(256, 'a') + "bcd");
        // The stream is destroyed before the buffer and does not flush, so this last character
        // reaches the memo only through the buffer's own destruction.
        out << "e";
    }
    EXPECT_EQ(memo.toPlainText(), QString(256, 'a') + "bcde");
}

} // namespace Main_tree_view_test
