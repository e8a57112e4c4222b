// The catalogue pages of the active collection: one page per subcollection,
// each with a coloured page control of its categories.
#include "Main/shell/shell_gui.h"

#include "Common/collection/extension_names.h"
#include "Common/collection/extensions.h"
#include "Common/collection/parts_category.h"
#include "Common/collection/subcollection.h"
#include "Main/shell/collection_extensions.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Builds the catalogue pages of the active collection and takes them apart again.
// build_subcollection_tabs makes a page for each subcollection with a sheet for each category, and
// records them in tab_pages, which the other two methods walk through. A sheet is filled at once
// or, when its frame has yet to be made, by a sheet_filler at its first showing. The frames and
// panels belong to the plug-in and are only lent to the sheets, so release_collection_widgets has
// to take them back before the pages or the plug-in go.
void fill_with(QWidget& widget, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Puts the category's content on its page: a scroller (22-pixel steps) over
// a panel of the category's width holding its frame or panel, widened to the
// panel when narrower.
void fill_category_sheet(QWidget& sheet, parts_category& category)
{
    auto* scroller = new QScrollArea(&sheet);
    scroller->setObjectName("psCategory");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->horizontalScrollBar()->setSingleStep(22);
    scroller->verticalScrollBar()->setSingleStep(22);
    sheet.layout()->addWidget(scroller);

    auto* panel = new QWidget;
    panel->setObjectName("pnlCategory");
    fill_with(*panel, zel::ui::to_qcolor(UI::clTabLvl2Active));
    QWidget* content = category.get_frame() ? category.get_frame() : category.get_panel();
    int width = category.get_width();
    // Without a width of its own the category takes the larger of the content's present and
    // preferred width: 180 and 240 give 240. With no content the panel is 1 pixel wide.
    if (width <= 0) {
        width = content ? std::max(content->width(), content->sizeHint().width()) : 0;
    }
    panel->setFixedWidth(std::max(width, 1));
    int height = 0;
    if (content) {
        content->setParent(panel);
        content->move(0, 0);
        // A content of 250 pixels on a 300-pixel panel is widened to 300; a wider one keeps its
        // width and is cut off by the panel.
        if (content->width() < panel->width()) {
            content->resize(panel->width(), content->height());
        }
        height = std::max(content->height(), content->sizeHint().height());
        // Qt hides a widget when its parent changes, so the content has to be shown again.
        content->show();
    }
    panel->setMinimumHeight(height);
    scroller->setWidget(panel);
    // The panel keeps its own size, so that a smaller sheet gets scroll bars instead of squeezing
    // the content.
    scroller->setWidgetResizable(false);
    panel->resize(panel->width(), std::max(height, 1));
    // Qt does not show a child that is added to a visible parent. This is the case when the filler
    // runs, because the sheet already counts as visible during its Show event.
    if (sheet.isVisible()) {
        scroller->show();
    }
}

// Fills a category's page the first time it is shown: its frame is made
// then. The category belongs to the plug-in: the program's release of the
// collection's widgets deletes the filler first.
constexpr const char* sheet_filler_name = "category_sheet_filler";

class sheet_filler : public QObject
{
public:
    // The sheet is the parent and deletes the filler with itself. The category is held by plain
    // reference, so the filler must be gone before the category is.
    sheet_filler(QWidget& sheet, parts_category& category) : QObject(&sheet), m_sheet(sheet), m_category(category)
    {
        setObjectName(sheet_filler_name);
        sheet.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_sheet && event->type() == QEvent::Show && !m_done) {
            // Set before the filling starts, so a second Show event, even one that arrives during
            // the filling, does not fill the sheet twice.
            m_done = true;
            m_sheet.removeEventFilter(this);
            zel::ui::run_guarded("showing a catalogue page", [this] { fill_category_sheet(m_sheet, m_category); });
        }
        // The event is only observed; the sheet still handles it.
        return false;
    }

private:
    QWidget& m_sheet;
    parts_category& m_category;
    bool m_done = false;
};

// The category's page. Its content is put on it at once when it is at hand;
// a frame made only when first needed is made and put on it when the page
// is first shown (the page's "frame" property names it meanwhile).
QWidget* make_category_sheet(parts_category* category)
{
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromStdString(category->get_id()));
    sheet->setProperty("Tag", category->get_layer_index());
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // made_frame asks for a frame that already exists without making one. A category with neither
    // a made frame nor a frame name has at most a panel, which can be placed at once.
    if (category->made_frame() || category->get_frame_name().empty()) {
        fill_category_sheet(*sheet, *category);
    } else {
        sheet->setProperty("frame", QString::fromStdString(category->get_frame_name()));
        new sheet_filler(*sheet, *category);
    }
    return sheet;
}

} // namespace

void shell_gui::build_subcollection_tabs()
{
    // Reset ahead of the check, so the flag does not survive from an earlier collection when there
    // is none now.
    use_perspective_projection = false;
    if (!m_global.active_collection || !m_widgets.pcMainTabs) {
        return;
    }
    m_global.start_page_index = 0;
    start_in_front_view = false;

    std::string start_name;
    // The room height is asked for unless one of the pages below turns out to be the start-up
    // page.
    m_global.ask_room_height_at_start = true;
    if (auto* startup = active_extension<ext_collection_startup>(m_global, zel::extension_names::startup)) {
        start_name = startup->get_startup_subcollection();
        start_in_front_view = startup->start_in_front_view();
        use_perspective_projection = startup->use_perspective_projection();
    }
    if (auto* room = active_extension<ext_collection_modify_room_characteristics>(
            m_global, zel::extension_names::mod_room_characteristics)) {
        m_global.default_room_height = room->default_room_height();
    }

    const std::vector<std::string> names = m_global.active_collection->get_subcollection_names();

    // The program's colours are converted to the integer form that get_colour takes and returns;
    // each is handed over as the second argument and stays in use when there is no such extension.
    int active = zel::ui::to_tcolor(zel::ui::to_qcolor(UI::clTabLvl2Active));
    int inactive = zel::ui::to_tcolor(zel::ui::to_qcolor(UI::clTabLvl2Inactive));
    int font = 0;
    if (auto* ui = active_extension<ext_collection_ui>(m_global, zel::extension_names::ui)) {
        active = ui->get_colour(zel::tab_colour_keys::active, active);
        inactive = ui->get_colour(zel::tab_colour_keys::inactive, inactive);
        font = ui->get_colour(zel::tab_colour_keys::font, font);
    }

    for (std::size_t i = 0; i < names.size(); ++i) {
        refcount_ptr<subcollection> sub = m_global.active_collection->get_subcollection(names[i]);
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(sub->get_name_id()));
        // Position 0 belongs to the main window's own page, so three subcollections land on 1, 2
        // and 3.
        const int index = m_widgets.pcMainTabs->insertTab(static_cast<int>(i) + 1, page,
                                                          QString::fromStdString(sub->get_name_id()));
        if (sub->get_name_id() == start_name) {
            m_global.ask_room_height_at_start = false;
            m_global.start_page_index = index;
        }
        subcollection_tabsheet record;
        record.page = page;
        record.sub = sub;

        auto* panel = new QWidget(page);
        panel->setObjectName("pnlSubcollection");
        fill_with(*panel, zel::ui::to_qcolor(UI::clTabLvl1Active));
        auto* page_layout = new QVBoxLayout(page);
        page_layout->setContentsMargins(0, 0, 0, 0);
        page_layout->addWidget(panel);

        auto* tabs = new platform::ui::tab_control(panel);
        tabs->setObjectName("pcSubTabs");
        tabs->set_show_borders(true);
        tabs->set_tab_color(zel::ui::from_tcolor(active));
        tabs->set_inactive_tab_color(zel::ui::from_tcolor(inactive));
        tabs->set_highlighted_tab_color(zel::ui::to_qcolor(UI::clManufacturerOnlyBackground));
        tabs->set_highlighted_inactive_tab_color(zel::ui::to_qcolor(UI::clManufacturerOnlyBackgroundDarker));
        tabs->set_font_color(zel::ui::from_tcolor(font));
        auto* panel_layout = new QVBoxLayout(panel);
        panel_layout->setContentsMargins(2, 2, 2, 2);
        panel_layout->addWidget(tabs);
        record.category_tabs = tabs;

        const int default_index = sub->get_default_category_index();
        for (const refcount_ptr<parts_category>& category : sub->get_categories()) {
            // An empty entry gets neither a tab nor a place in the record, so
            // release_collection_widgets can use each recorded category unchecked.
            if (!category) {
                continue;
            }
            QWidget* sheet = make_category_sheet(category.get());
            tabs->addTab(sheet, QString::fromStdString(category->get_display_name()));
            record.categories.emplace_back(category, sheet);
        }
        // Connected after the sheets were added, because adding the first tab already changes the
        // current index and would call the hook during the building.
        zel::ui::connect_guarded(tabs, &QTabWidget::currentChanged, tabs, [this, tabs](int current) {
            if (on_category_shown && current >= 0) {
                on_category_shown(tabs->widget(current));
            }
        });
        // The record is stored before the default tab is chosen, so a handler called by that
        // change already finds the page in tab_pages. The record is moved from and must not be
        // used below.
        tab_pages.push_back(std::move(record));
        // -1 stands for no default. With four tabs, 0 to 3 are accepted and 4 is ignored, which
        // leaves the first tab current.
        if (default_index != -1 && default_index < tabs->count()) {
            tabs->setCurrentIndex(default_index);
        }
    }
}

// Works on the pages that build_subcollection_tabs recorded. The start page is looked up anew from
// the present tab positions and stays 0, the main window's own page, when no name matches.
void shell_gui::apply_startup_subcollection()
{
    m_global.start_page_index = 0;
    std::string start_name;
    if (auto* startup = active_extension<ext_collection_startup>(m_global, zel::extension_names::startup)) {
        start_name = startup->get_startup_subcollection();
    }
    for (subcollection_tabsheet& record : tab_pages) {
        // -1 covers both a missing tab control and a page that is no longer in it; such a page
        // cannot become the start page.
        const int index = m_widgets.pcMainTabs ? m_widgets.pcMainTabs->indexOf(record.page) : -1;
        if (index >= 0) {
            m_widgets.pcMainTabs->setTabVisible(index, true);
        }
        for (int c = 0; c < record.category_tabs->count(); ++c) {
            record.category_tabs->setTabVisible(c, true);
        }
        if (record.sub->get_name_id() == start_name && index >= 0) {
            m_global.start_page_index = index;
        }
    }
}

// Runs while the plug-in is still loaded, since it calls the categories. The pages themselves are
// not deleted here.
void shell_gui::release_collection_widgets()
{
    remove_collection_menu_items();
    for (subcollection_tabsheet& record : tab_pages) {
        for (auto& [category, sheet] : record.categories) {
            if (sheet) {
                // Goes first, so that a late showing of the sheet cannot make a new frame. The
                // search finds nothing on sheets filled at once, and deleting null does nothing.
                delete sheet->findChild<QObject*>(sheet_filler_name, Qt::FindDirectChildrenOnly);
            }
            // made_frame is used in place of get_frame, so that a frame never needed is not made
            // just to be released.
            for (QWidget* content : {category->made_frame(), category->get_panel()}) {
                if (content) {
                    content->hide();
                    // Without this the sheet would still be the content's ancestor and would
                    // delete the plug-in's widget along with its own children.
                    content->setParent(nullptr);
                }
            }
        }
    }
    // Gives up the references to the subcollections and categories, which the loops above still
    // needed.
    tab_pages.clear();
}
