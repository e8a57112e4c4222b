// The main window's texts: every caption from its translation key, the
// catalogue pages' captions, and the window title.
#include "Main/dialogs/TfBillPreview.h"
#include "Main/dialogs/order_windows.h"
#include "Main/forms/TfMain.h"
#include "Main/forms/qt_translations.h"

#include "Common/collection/col_interface.h"
#include "Common/collection/parts_category.h"
#include "Common/collection/subcollection.h"
#include "Main/app/cls_global.h"
#include "Main/collection/collection.h"
#include "Main/dialogs/TAboutBox.h"
#include "Main/documents/data_texts.h"
#include "Main/shell/shell_gui.h"
#include "platform/ui/qt/tab_control.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QToolButton>

#include <filesystem>
#include <utility>
#include <vector>

namespace {

// One row of the table that set_captions walks: a translation key and the window member that shows
// its text. The pointers to members name a field of TfMain without needing a window; set_captions
// joins them to the window with this->*. A row is meant to set one of the four. They are tested in
// the order action, menu, page, label, the first that is not null wins, and a row with none is
// passed over in silence.
struct caption
{
    const char* key;
    QAction* TfMain::*action = nullptr;
    QMenu* TfMain::*menu = nullptr;
    QWidget* TfMain::*page = nullptr;
    QLabel* TfMain::*label = nullptr;
};

// Rows are filled by position, so the number of nullptr entries before the member decides its
// kind: none means an action, one a menu, two a page and three a label. The UIBSTLBL_FLOORPLANS
// row has three and so sets the text of lblFloorplans.
const std::vector<caption>& caption_table()
{
    static const std::vector<caption> table = {
        {"UIMFMM_FILE", nullptr, &TfMain::miFile},
        {"UIMFMM_EDIT", nullptr, &TfMain::miEdit},
        {"UIMFMM_TOOLS", nullptr, &TfMain::miTools},
        {"UIMFMM_HELP", nullptr, &TfMain::miHelp},
        {"UIMFMM_VIEW", nullptr, &TfMain::miView},
        {"UIMFMM_MANAGEMENT", nullptr, &TfMain::miAdministration},
        {"UIMFMM_LANGUAGE", nullptr, &TfMain::miLanguage},
        {"UIMFMM_OPTIONS", &TfMain::miOptions},
        {"UIMFMM_MAIL_HISTORY", &TfMain::miMailHistory},
        {"UIMFMM_MAIL_SETTINGS", &TfMain::miMailSettings},
        {"UIMFMM_DEALERDATA", &TfMain::miDealerData},
        {"UIMFMM_SALESMEN", &TfMain::miSalesmen},
        {"UIMFMM_APP_HELP", &TfMain::miAppHelp},
        {"UIMFMM_COL_HELP", &TfMain::miCollectionHelp},
        {"UIMFMM_EXPORT", nullptr, &TfMain::miSubExport},
        {"UIMFMM_EXPORTDXF", &TfMain::miExportDXF},
        {"UIMFMM_EXPORTWAVEFRONT", &TfMain::miExportObjWavefront},
        {"UIMFMM_EXPORTORDERLIST", &TfMain::miExportOrderlist},
        {"UIMFMM_STRIPCLIENTINFO", &TfMain::miStripClientInformation},
        {"UIMFMM_PRINTSCREEN", &TfMain::miPrintscreen},
        {"UIMFMM_EXIT", &TfMain::aExit},
        {"UIMFMM_OPEN", &TfMain::aOpen},
        {"UIMFMM_SAVE", &TfMain::aSave},
        {"UIMFMM_SAVEAS", &TfMain::aSaveAs},
        {"UIMFMM_NEW", &TfMain::aNew},
        {"UIMFMM_PRINT", &TfMain::aPrint},
        {"UIGEN_DELETE", &TfMain::aClearRoom},
        {"UIMFMM_ADJUSTROOM", &TfMain::aAdjustRoom},
        {"UIMFMM_ABOUT", &TfMain::aAbout},
        {"UIMFMM_UNDO", &TfMain::aUndo},
        {"UIMFHINT_REDO", &TfMain::aRedo},
        {"UIMFMM_ADDORDER", &TfMain::aAddOrder},
        {"UIMFMM_ORDERLIST", &TfMain::aOrderList},
        // The view and mouse-mode commands show their hints' texts in the View menu and the tool bar.
        {"UIMFHINT_TOPV", &TfMain::aTopView},
        {"UIMFHINT_FRONTV", &TfMain::aFrontView},
        {"UIMFHINT_PERSP", &TfMain::aPerspectiveView},
        {"UIMFHINT_MOUSENEUT", &TfMain::aNeutralMode},
        {"UIMFHINT_MOUSEMEASURE", &TfMain::aMeasure},
        {"UIMFHINT_REGIONZOOM", &TfMain::aRegionZoom},
        {"UIMFHINT_POSCAM", &TfMain::aPositionCamera},
        {"UIMFHINT_SETFRONT", &TfMain::aSetFrontView},
        {"UIMFHINT_LINE_VISIBILITY", &TfMain::aLineVisibility},
        {"UIMFMM_WALL_MEASUREMENTS", &TfMain::aWallMeasurements},
        {"UIMFMM_QUICKSAVES", &TfMain::aShowQuicksave},
        {"UIBSTLBL_MAXROOMHEIGHT", nullptr, nullptr, nullptr, &TfMain::lblRoomHeight},
        {"UIBSTLBL_FLOORPLANS", nullptr, nullptr, nullptr, &TfMain::lblFloorplans},
        {"UIMFTH_DEFINESPACE", nullptr, nullptr, &TfMain::tsDefineSpace},
        {"UIMFTH_OBJECTS", nullptr, nullptr, &TfMain::tsObstacles},
        {"UIMFTH_BASICSPACE", nullptr, nullptr, &TfMain::tsBasicSpace},
        {"UIMFTH_WALLSPECIFICATION", nullptr, nullptr, &TfMain::tsWallSpecification},
        {"UIMFTH_ROOM_DECORATION", nullptr, nullptr, &TfMain::tsDecoration},
        {"GT_COLORS", nullptr, nullptr, &TfMain::tsGenericColors},
        {"GT_PATTERNS", nullptr, nullptr, &TfMain::tsPatterns},
        {"GT_SCALE", nullptr, nullptr, nullptr, &TfMain::lblScale},
        {"UIMF_STD_COLORS", nullptr, nullptr, nullptr, &TfMain::lblStdColors},
        {"UIMFMM_BILL", &TfMain::aBill},
    };
    return table;
}

// The hints (tool tips) of the tool bar's commands and of the zoom bar.
struct hint_of_control
{
    const char* key;
    QAction* TfMain::*action = nullptr;
    // A function instead of a pointer to member, because a pointer to a member of a derived widget
    // type does not convert to one of type QWidget*. The lambdas in the table return the member
    // and let the ordinary pointer conversion do the work. A row without an action must have this
    // set, since set_captions calls it unchecked.
    QWidget* (*widget)(TfMain&) = nullptr;
};

// An action may stand both here and in caption_table: aSave gets its menu text there and its tool
// tip here.
const std::vector<hint_of_control>& hint_table()
{
    static const std::vector<hint_of_control> table = {
        {"UIMFHINT_NEW", &TfMain::aNew},
        {"UIMFHINT_OPEN", &TfMain::aOpen},
        {"UIMFHINT_SAVE", &TfMain::aSave},
        {"UIMFHINT_PRINT", &TfMain::aPrint},
        {"UIMFHINT_UNDO", &TfMain::aUndo},
        {"UIMFHINT_REDO", &TfMain::aRedo},
        {"UIMFHINT_LINE_VISIBILITY", &TfMain::aLineVisibility},
        {"UIMFHINT_PERSP", &TfMain::aPerspectiveView},
        {"UIMFHINT_FRONTV", &TfMain::aFrontView},
        {"UIMFHINT_TOPV", &TfMain::aTopView},
        {"UIMFHINT_MOUSENEUT", &TfMain::aNeutralMode},
        {"UIMFHINT_MOUSEMEASURE", &TfMain::aMeasure},
        {"UIMFHINT_REGIONZOOM", &TfMain::aRegionZoom},
        {"UIMFHINT_POSCAM", &TfMain::aPositionCamera},
        {"UIMFHINT_SETFRONT", &TfMain::aSetFrontView},
        {"UIMFHINT_BILL", &TfMain::aBill},
        {"UIMFHINT_ZSLIDER", nullptr, [](TfMain& w) -> QWidget* { return w.tb_zoom; }},
        {"UIMFHINT_ZOOMIN", nullptr, [](TfMain& w) -> QWidget* { return w.sbZoomIn; }},
        {"UIMFHINT_ZOOMALL", nullptr, [](TfMain& w) -> QWidget* { return w.sbResetZoom; }},
        {"UIMFHINT_ZOOMOUT", nullptr, [](TfMain& w) -> QWidget* { return w.sbZoomOut; }},
        {"UIMFHINT_ADJUSTV", nullptr, [](TfMain& w) -> QWidget* { return w.tbAdjustView; }},
        {"UIMFHINT_GUIDELINES", nullptr, [](TfMain& w) -> QWidget* { return w.tbGuides; }},
        {"UIMFHINT_RECYCLEBIN", &TfMain::aClearRoom},
        {"UIMFMM_QUICKSAVES", nullptr, [](TfMain& w) -> QWidget* { return w.sbShowQuicksaves; }},
        {"UIMFMM_QUICKSAVES", nullptr, [](TfMain& w) -> QWidget* { return w.sbHideQuicksaves; }},
    };
    return table;
}

// A menu text as a tool tip: without its mnemonic marks.
QString without_mnemonic(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as the character \x01 while the
    // single marks are removed. "&Save && Close" becomes "&Save \x01 Close", then "Save \x01
    // Close", then "Save & Close". Removing the marks first would lose the real ampersand as well.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Language commands by the keys of their captions.
constexpr std::array<const char*, 6> language_keys = {"UIMFMM_DUTCH",  "UIMFMM_ENGLISH", "UIMFMM_GERMAN",
                                                      "UIMFMM_FRENCH", "UIMFMM_ITALIAN", "UIMFMM_SPANISH"};

// The page's caption in whichever page control holds it.
void set_page_caption(QWidget* page, const QString& text)
{
    // QTabWidget keeps its pages inside an inner stacked widget, so the direct parent of a page is
    // not the tab control and the search has to climb. A null page ends the loop before its first
    // step.
    for (QWidget* parent = page ? page->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
            const int index = tabs->indexOf(page);
            // A tab control further out can be an ancestor without holding this page itself;
            // indexOf then gives -1 and the climb goes on.
            if (index >= 0) {
                tabs->setTabText(index, text);
                return;
            }
        }
    }
}

} // namespace

// Can be run again at any language change, and FormShow runs it twice during the start. The
// translations must already be in the wanted language, and create_room_tools must have run,
// because translate_room_tool_texts uses the guide menu and slope buttons made there. Dialogs that
// may not exist yet are tested before they are told.
void TfMain::set_captions()
{
    // Qt's own buttons and dialogs speak the program's language too.
    zel::ui::follow_language_in_qt(m_global.language);
    const zel::translation_repository& t = m_global.translations;
    for (const caption& c : caption_table()) {
        const QString text = QString::fromStdString(t.get_string(c.key));
        if (c.action) {
            (this->*c.action)->setText(text);
        } else if (c.menu) {
            (this->*c.menu)->setTitle(text);
        } else if (c.page) {
            set_page_caption(this->*c.page, text);
        } else if (c.label) {
            (this->*c.label)->setText(text);
        }
    }
    for (const hint_of_control& h : hint_table()) {
        // Some rows reuse menu keys such as UIMFMM_QUICKSAVES, whose texts may carry mnemonic
        // marks that a tool tip would show as they are.
        const QString text = without_mnemonic(QString::fromStdString(t.get_string(h.key)));
        if (h.action) {
            (this->*h.action)->setToolTip(text);
        } else {
            h.widget(*this)->setToolTip(text);
        }
    }
    // language_items, language_keys and zel::language_names share one order: the same index picks
    // the menu item, its caption and the language name. A new language needs its entry at the same
    // place in each.
    for (std::size_t i = 0; i < language_items.size(); ++i) {
        language_items[i]->setText(QString::fromStdString(t.get_string(language_keys[i])));
    }
    m_shell->translate_room_templates();
    translate_room_tool_texts();
    if (m_order_windows) {
        m_order_windows->set_captions();
    }
    translate_stage_texts();
    miAppHelp->setEnabled(QFileInfo(QString::fromStdString(get_help_file(m_global))).isFile());

    std::string collection_name;
    bool collection_help = false;
    if (m_global.active_collection) {
        // The collection is told the language before its display names are read below, so that the
        // tabs are not filled with names from the language before.
        m_global.active_collection->init_language(m_global.language);
        for (subcollection_tabsheet& record : m_shell->tab_pages) {
            pcMainTabs->setTabText(pcMainTabs->indexOf(record.page),
                                   QString::fromStdString(record.sub->get_display_name()));
            for (auto& [category, sheet] : record.categories) {
                // A record that has categories must also have its category_tabs; init_plugin_gui,
                // by contrast, skips records without them.
                record.category_tabs->setTabText(record.category_tabs->indexOf(sheet),
                                                 QString::fromStdString(category->get_display_name()));
            }
        }
        collection_name = m_global.active_collection->get_name();
        if (col_interface* collection = m_global.active_collection->get_collection_interface()) {
            const std::string help = collection->get_help_file();
            std::error_code ec;
            // The error_code overload reports a path that cannot be examined as false instead of
            // throwing, so a bad help path just leaves the command disabled.
            collection_help = !help.empty() && std::filesystem::exists(help, ec);
        }
    } else {
        collection_name = t.get_string("UIMF_NOACTIVECOLLECTION");
    }
    // Kept apart from the document name, so that document_changed and document_saved can renew the
    // title through update_caption without reading the translations again.
    m_base_caption = t.get_string("UIMF_TITLE") + ": " + collection_name;
    update_caption();
    miCollectionHelp->setEnabled(collection_help);
    if (!m_starting && m_about) {
        m_about->translate();
    }
    if (m_bill_preview) {
        m_bill_preview->set_captions();
    }
    rbColorPicker->setText(QString::fromStdString(t.get_string("UIMF_MIX_COLOR")));
    cbRotateTexture->setText(QString::fromStdString(t.get_string("UIMF_ROTATE_PATTERN")));
    sbWallColorSetting->setToolTip(QString::fromStdString(t.get_string("ODN_WALL")));
    sbFloorColorSetting->setToolTip(QString::fromStdString(t.get_string("ODN_FLOOR")));
    // Skipped while the window starts, because FormShow fills these lists itself once m_starting
    // is false.
    if (!m_starting) {
        fill_color_group_lists();
    }
}

// Joins the stored base caption with the bare file name, without its folder. With the base
// "Planner: Oak" and the file "plans/attic.dat" the title is "Planner: Oak - attic.dat"; a design
// with no file yet shows the base alone.
void TfMain::update_caption()
{
    std::string title = m_base_caption;
    if (!m_global.document_file.empty()) {
        title += " - " + std::filesystem::path(m_global.document_file).filename().string();
    }
    // The display name first: a window title that does not end with it gets it
    // appended, which would show the old title behind the new one.
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
    setWindowTitle(QString::fromStdString(title));
}

// The number is an index into zel::language_names, and one outside it is ignored. The language is
// switched before set_captions, which reads its texts from the translations of m_global.
void TfMain::language_command(int language)
{
    if (language < 0 || language >= static_cast<int>(zel::language_names.size())) {
        return;
    }
    m_global.set_language(zel::language_names[static_cast<std::size_t>(language)]);
    set_captions();
}
