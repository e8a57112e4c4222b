// The structured scroll box: header captions from the keys, rows numbered in
// the order they come, and every row following the columns of the header.
#include "catalogue/data/col_repos.h"
#include "catalogue/dialogs/structured_scrollbox.h"
#include "modelbase/translation_repository.h"

#include <QHeaderView>
#include <QLabel>

#include <gtest/gtest.h>

namespace catalogue_frames_structured_scrollbox_test {

// A row of one label in the second column.
class label_row : public base_scrollbox_entry
{
public:
    explicit label_row(QWidget* parent) : label(new QLabel("x", parent)) {}
    void set_position(int row, const sb_entry_size& layout) override
    {
        label->setGeometry(layout.widths[0], row * layout.height, layout.widths[1], layout.height);
    }
    void update() override { ++updates; }
    QLabel* label;
    int updates = 0;
};

QString caption(const TfrStructuredScrollbox& f, int section)
{
    return f.header()->model()->headerData(section, Qt::Horizontal).toString();
}

TEST(structured_scrollbox, keys_caption_their_sections_and_extra_keys_are_ignored)
{
    TfrStructuredScrollbox f;
    f.header()->model()->insertColumns(0, 3);
    f.header()->model()->setHeaderData(2, Qt::Horizontal, "kept");
    f.add_header("UIFS_ITEM");
    f.add_header("UIFS_SIZE");
    f.translate();
    EXPECT_EQ(caption(f, 0).toStdString(), catalogue_translations.get_string("UIFS_ITEM"));
    EXPECT_EQ(caption(f, 1).toStdString(), catalogue_translations.get_string("UIFS_SIZE"));
    EXPECT_EQ(caption(f, 2), "kept") << "a section without a key keeps its caption";

    TfrStructuredScrollbox few;
    few.header()->model()->insertColumns(0, 1);
    for (const char* key : {"UIFS_ITEM", "UIFS_SIZE", "UIFS_FIXED"}) {
        few.add_header(key);
    }
    few.translate();
    EXPECT_EQ(few.header()->count(), 1);
    EXPECT_EQ(caption(few, 0).toStdString(), catalogue_translations.get_string("UIFS_ITEM"));
}

TEST(structured_scrollbox, rows_are_numbered_stacked_and_follow_the_columns)
{
    TfrStructuredScrollbox f;
    f.header()->model()->insertColumns(0, 2);
    f.header()->resizeSection(0, 80);
    f.header()->resizeSection(1, 60);
    std::vector<label_row*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(new label_row(f.rows_parent()));
        f.add_entry(refcount_ptr<base_scrollbox_entry>(rows.back()));
    }
    EXPECT_EQ(rows[2]->get_index(), 2);
    EXPECT_EQ(rows[2]->label->geometry(), QRect(80, 36, 60, 18));

    f.header()->resizeSection(0, 120);
    EXPECT_EQ(rows[1]->label->x(), 120) << "moved at once";
    f.header()->resizeSection(0, 4);
    EXPECT_EQ(f.header()->sectionSize(0), 20);
    EXPECT_EQ(rows[0]->label->x(), 20);

    f.update_entries();
    for (label_row* r : rows) {
        EXPECT_EQ(r->updates, 1);
    }
}

} // namespace catalogue_frames_structured_scrollbox_test
