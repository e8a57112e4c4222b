// The catalogue window in a widget application: created with the collection,
// destroyed by free and when the construction fails after it was created.
#include "catalogue/data/collection_holder.h"
#include "catalogue/plugin/frame_cats.h"
#include "catalogue/plugin/quorvane_collection.h"
#include "catalogue_fixture.h"
#include "util/zel_exception.h"
#include "widget_application.h"

#include <QApplication>
#include <QPointer>

namespace qrvtest {
namespace {

struct window : catalogue
{
    static void SetUpTestSuite() { ensure_widget_application(); }
};

TEST_F(window, free_destroys_the_catalogue_window_once)
{
    provide_data();
    start();
    ASSERT_NE(fFrameCats, nullptr);
    QPointer<QWidget> watched(fFrameCats);
    free_collection();
    EXPECT_EQ(fFrameCats, nullptr);
    EXPECT_TRUE(watched.isNull());
    free_collection();
    EXPECT_NE(get_collection(), nullptr) << "the collection itself stays until the unload";
}

TEST_F(window, failed_construction_leaves_no_window)
{
    provide_data({"DROP TABLE CollectionConstants;"});
    EXPECT_THROW(start(), zel_exception);
    EXPECT_EQ(get_collection(), nullptr);
    EXPECT_EQ(fFrameCats, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0);
}

} // namespace
} // namespace qrvtest
