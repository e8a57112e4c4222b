// The 3D window's side panel in every language of the program: the panel and
// each page of its tabs (and of the light properties) shows every control whole and at
// least at the size its layout asks for, at the window's default size as soon
// as it is shown, and at the smallest size the window can be given.
#include "gl_test_context.h"
#include "window3d_room.h"

#include "Main/views/TForm3D.h"

#include "modelbase/translation_repository.h"
#include "platform/db/translation_table.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

namespace Main_views_window3d_layout_test {

using zeltest::window3d_room;

void read_shipped_translations(zel::translation_repository& out)
{
    const platform::db::translation_table table =
        platform::db::read_translation_table(std::filesystem::path(ZEL_SOURCE_DATA_DIR) / "translations" / "keys.tsv");
    for (const auto& row : table.rows) {
        auto* entry = new zel::dict_entry();
        entry->set_key(row[0]);
        for (std::size_t c = 1; c < row.size(); ++c) {
            const int language = zel::language_index(table.columns[c]);
            if (language >= 0) {
                entry->set_text(language, row[c]);
            }
        }
        out.add_dict_entry(entry);
    }
}

// The layout item of the widget in the layout or its nested layouts, or null.
QLayoutItem* item_of(QLayout* layout, const QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            return item;
        }
        if (QLayoutItem* inner = item_of(item->layout(), widget)) {
            return inner;
        }
    }
    return nullptr;
}

// Every shown control on the page lies inside the page and the window, and
// one placed by a layout has at least the layout's minimum size; every tab
// of a shown tab bar is whole.
void expect_whole(const QWidget& window, const QWidget& page, const std::string& where)
{
    const QRect page_rect(page.mapTo(&window, QPoint(0, 0)), page.size());
    EXPECT_TRUE(window.rect().contains(page_rect)) << where << ": page " << page.objectName().toStdString();
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->isWindow()) {
            continue;
        }
        const std::string name = where + ": " + w->metaObject()->className() + " " + w->objectName().toStdString();
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        EXPECT_TRUE(page_rect.contains(r)) << name << " at " << r.y() << "+" << r.height() << " outside the page "
                                           << page_rect.y() << "+" << page_rect.height();
        if (QLayoutItem* item = item_of(w->parentWidget()->layout(), w)) {
            const QSize least = item->minimumSize();
            EXPECT_TRUE(w->width() >= least.width() && w->height() >= least.height())
                << name << " squeezed to " << w->width() << "x" << w->height() << " below " << least.width() << "x"
                << least.height();
        }
        if (const auto* bar = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                EXPECT_TRUE(!bar->isTabVisible(i) || bar->rect().contains(bar->tabRect(i)))
                    << name << " cuts the tab " << bar->tabText(i).toStdString();
            }
        }
    }
}

class Window3DLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZEL_REQUIRE_GL();
        room.space.add_light(room.space.create_default_light());
        room.settings.shaders_available = true;
        room.settings.shader_options = true;
    }

    // Every page in turn, with a light chosen so that its properties show.
    void expect_every_page_whole(TForm3D& form, const std::string& where)
    {
        expect_whole(form, *form.pcControls->parentWidget(), where + " side panel");
        for (QWidget* page : {form.tsGeneral, form.tsLights, form.tsRaytracing}) {
            form.pcControls->setCurrentWidget(page);
            expect_whole(form, *page, where + " " + page->objectName().toStdString());
        }
        form.pcControls->setCurrentWidget(form.tsLights);
        form.lbLights->setCurrentRow(0);
        ASSERT_TRUE(form.pcLightProperties->isVisible()) << where;
        for (QWidget* page : {form.tsLightGeneral, form.tsLightAdvanced}) {
            form.pcLightProperties->setCurrentWidget(page);
            expect_whole(form, *form.tsLights, where + " " + page->objectName().toStdString());
        }
        form.pcControls->setCurrentWidget(form.tsGeneral);
    }

    window3d_room room;
};

TEST_F(Window3DLayout, EveryControlOfEveryPageIsWholeInEveryLanguage)
{
    zel::translation_repository translations;
    read_shipped_translations(translations);
    for (const char* language : zel::language_names) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(translations.set_language(language));
        window3d_design design = room.design();
        design.translations = &translations;
        TForm3D form(nullptr, design, room.settings);
        // As laid out by the showing, before any queued event has run.
        form.show();
        EXPECT_GE(form.height(), 720);
        expect_whole(form, *form.tsGeneral, std::string(language) + " first frame");
        ASSERT_TRUE(zeltest::show_exposed(form));
        expect_every_page_whole(form, std::string(language) + " default size");
        if (std::string(language) == "German") {
            form.pcControls->setCurrentWidget(form.tsLights);
            form.pcLightProperties->setCurrentWidget(form.tsLightAdvanced);
            form.grab().save(
                QString::fromStdString((zeltest::render_artifact_dir() / "window3d_lights_german.png").string()));
        }

        // Made as small as it goes.
        form.resize(1, 1);
        ASSERT_TRUE(zeltest::show_exposed(form));
        EXPECT_GE(form.width(), 500) << "the view keeps a usable width";
        expect_every_page_whole(form, std::string(language) + " smallest");
        form.reject();
    }
}

} // namespace Main_views_window3d_layout_test
