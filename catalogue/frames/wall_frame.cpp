// The wall objects frame: its product buttons, the speaker menu and the two
// colour rows.
#include "catalogue/frames/wall_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/editing/placing_tools.h"
#include "catalogue/extras/wall_drawer.h"
#include "catalogue/extras/wall_objects.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/frames/product_pictures.h"
#include "modelbase/p_interface.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QAction>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <memory>
#include <string>

namespace {

QString wall_text(const char* key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// Shared by the constructor, which writes the property, and sbWallShelfClick, which reads it. If
// the two names differed, the read would give 0 and each shelf button would place a shelf without
// sides.
constexpr char tag_property[] = "Tag";

} // namespace

// The buttons are made in the initialiser list, so the body can go through them in tables. A click
// on most of them builds one product and gives it to hand_to, which loads a placing tool and
// directs the mouse to it. The speaker button opens a menu instead, whose items go through
// audio_set_click.
TfrCatWall::TfrCatWall(const char* name, QWidget* parent)
    : catalogue_frame(name, parent), sbWallPanelStd(speed_button("sbWallPanelStd", 4, 4)),
      sbWallPanelStdSides(speed_button("sbWallPanelStdSides", 64, 4)),
      sbWallAddonPanel(speed_button("sbWallAddonPanel", 124, 4)), sbWallShelf(speed_button("sbWallShelf", 184, 4)),
      sbWallShelfWithSideLeft(speed_button("sbWallShelfWithSideLeft", 244, 4)),
      sbWallShelfWithSideRight(speed_button("sbWallShelfWithSideRight", 304, 4)),
      sbWallShelfWithSideBoth(speed_button("sbWallShelfWithSideBoth", 4, 68)),
      sbWallDrawer(speed_button("sbWallDrawer", 64, 68)), sbWallPlateau(speed_button("sbWallPlateau", 124, 68)),
      sbWallSpot(speed_button("sbWallSpot", 184, 68)), sbDrawerSpeakerSet(speed_button("sbDrawerSpeakerSet", 244, 68)),
      pmAudioSet(new QMenu(this))
{
    resize(1011, 137);
    const struct
    {
        QToolButton* button;
        const char* glyph;
    } glyphs[] = {{sbWallPanelStd, "WP"},        {sbWallPanelStdSides, "|WP|"}, {sbWallAddonPanel, "AP"},
                  {sbWallShelf, "_"},            {sbWallShelfWithSideLeft, "|_"}, {sbWallShelfWithSideRight, "_|"},
                  {sbWallShelfWithSideBoth, "|_|"}, {sbWallDrawer, "WD"},        {sbWallPlateau, "PL"},
                  {sbWallSpot, "*"},             {sbDrawerSpeakerSet, "SP"}};
    for (const auto& g : glyphs) {
        g.button->setText(QString::fromUtf8(g.glyph));
        zel::frames::show_product_picture(*g.button);
    }
    int tag = 0;
    // The order decides the tags: 0 no side, 1 left, 2 right, 3 both. sbWallShelfClick derives the
    // sides from these numbers, so moving a button in this list changes the shelf it places.
    for (QToolButton* shelf : {sbWallShelf, sbWallShelfWithSideLeft, sbWallShelfWithSideRight, sbWallShelfWithSideBoth}) {
        shelf->setProperty(tag_property, tag++);
        // The pointer is captured by value, because the loop variable is gone by the time of the
        // click. The handler needs it to read the tag.
        zel::ui::connect_guarded(shelf, &QToolButton::clicked, this, [this, shelf] { sbWallShelfClick(shelf); });
    }
    // The form hides the speaker button.
    sbDrawerSpeakerSet->hide();
    zel::ui::connect_guarded(sbWallPanelStd, &QToolButton::clicked, this, [this] { sbWallPanelStdClick(); });
    zel::ui::connect_guarded(sbWallPanelStdSides, &QToolButton::clicked, this, [this] { sbWallPanelStdSidesClick(); });
    zel::ui::connect_guarded(sbWallAddonPanel, &QToolButton::clicked, this, [this] { sbWallAddonPanelClick(); });
    zel::ui::connect_guarded(sbWallDrawer, &QToolButton::clicked, this, [this] { sbWallDrawerClick(); });
    zel::ui::connect_guarded(sbWallPlateau, &QToolButton::clicked, this, [this] { sbWallPlateauClick(); });
    zel::ui::connect_guarded(sbWallSpot, &QToolButton::clicked, this, [this] { sbWallSpotClick(); });
    zel::ui::connect_guarded(sbDrawerSpeakerSet, &QToolButton::clicked, this, [this] { sbDrawerSpeakerSetClick(); });

    pmAudioSet->setObjectName("pmAudioSet");
    iPhone1 = pmAudioSet->addAction("Docking station");
    iPhone1->setObjectName("iPhone1");
    Bluetooth1 = pmAudioSet->addAction("Bluetooth");
    Bluetooth1->setObjectName("Bluetooth1");
    // The number is the variant that audio_set_click passes to create_audio_sets: 1 for the
    // docking station, 2 for Bluetooth. It is tied to the action and not to its position in the
    // menu.
    zel::ui::connect_guarded(iPhone1, &QAction::triggered, this, [this] { audio_set_click(iPhone1, 1); });
    zel::ui::connect_guarded(Bluetooth1, &QAction::triggered, this, [this] { audio_set_click(Bluetooth1, 2); });

    pcCabParts = new QTabWidget(this);
    pcCabParts->setObjectName("pcCabParts");
    pcCabParts->setGeometry(370, 0, 636, 135);
    // The pages are made without a parent; addTab gives them to the tab widget, which then deletes
    // them along with itself.
    tsOptions = new QWidget;
    tsOptions->setObjectName("tsOptions");
    tsColors = new QWidget;
    tsColors->setObjectName("tsColors");
    tsDrawerColors = new QWidget;
    tsDrawerColors->setObjectName("tsDrawerColors");
    pcCabParts->addTab(tsOptions, "tsOptions");
    pcCabParts->addTab(tsColors, "tsColors");
    pcCabParts->addTab(tsDrawerColors, "tsDrawerColors");
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", tsOptions);
    mark_component_owner(frGripsAndStrips1);
    make_list_color_row(cabinet_colors, tsColors, "lbColorGroup", "pnlColors");
    make_list_color_row(drawer_colors, tsDrawerColors, "lbDrawerColorGroup", "pnlDrawerColors");
    cabinet_colors.groups.emplace_back(new ui_cg_def("RUNDVIK38_INTERIOR_DECOR", "UICG_INTERIOR_DECOR"));
    cabinet_colors.groups.emplace_back(new ui_cg_def("MELAMINE_12MM", "UICG_INTERIOR_DECOR_12MM"));
    // Here the colour group comes first and the caption key second, the order in which ui_cg_def
    // takes them.
    const std::pair<const char*, const char*> drawer_groups[] = {
        {"MELAMINE_UNI", "UICG_MELAMINE_UNI"},
        {"MELAMINE_DECOR", "UICG_MELAMINE_DECOR"},
        {"SPIEGEL_BLANK", "UICG_SPIEGEL_BLANK"},
        {"SPIEGEL_BRONS_GRIJS", "UICG_SPIEGEL_BRONS_GRIJS"},
        {"SPIEGEL_MIRALITE_BLANK", "UICG_SPIEGEL_MIRALITE_BLANK"},
        {"SPIEGEL_MIRALITE_BRONS_GRIJS", "UICG_SPIEGEL_MIRALITE_BRONS_GRIJS"},
        {"GELAKT_GLAS_01", "UICG_GELAKT_GLAS_01"},
        {"GELAKT_GLAS_EXTRA_GEEN_SATIMAT", "UICG_GELAKT_GLAS_EXTRA"},
        {"GELAKT_GLAS_SATIMAT", "UICG_SATIMAT"}};
    for (const auto& [group, key] : drawer_groups) {
        drawer_colors.groups.emplace_back(new ui_cg_def(group, key));
    }
    // Both lists are filled after their groups have been added, since a group added later would
    // not appear until the next fill, for instance in translate.
    fill_color_group_list(cabinet_colors);
    fill_color_group_list(drawer_colors);
    pcCabParts->setCurrentIndex(0);
}

TfrCatWall::~TfrCatWall() = default;

// Can be run again after a change of language: it replaces hints and tab titles, passes the call
// on to the grips frame and fills both colour lists anew.
void TfrCatWall::translate()
{
    // The form's captions are placeholders: every text comes from the catalogue.
    const std::pair<QToolButton*, const char*> hints[] = {{sbWallPanelStd, "ODN_WALL_PANEL"},
                                                          {sbWallPanelStdSides, "ODN_WALL_PANEL_WITH_SIDES"},
                                                          {sbWallAddonPanel, "ODN_WALL_ADDON_PANEL"},
                                                          {sbWallShelf, "ODN_WALL_SHELF"},
                                                          {sbWallDrawer, "ODN_WALL_DRAWER"},
                                                          {sbWallPlateau, "ODN_PLATEAU"},
                                                          {sbWallSpot, "ODN_WALL_SPOT"},
                                                          {sbDrawerSpeakerSet, "ODN_AUDIOSET"}};
    for (const auto& [button, key] : hints) {
        button->setToolTip(wall_text(key));
    }
    // The common start of the three hints for shelves with sides, ending in a space so that the
    // side can follow directly. The last one reads "<shelf>, <side> <left> & <right>", put
    // together from four catalogue texts.
    const QString shelf = wall_text("ODN_WALL_SHELF") + ", " + wall_text("ODN_SIDE") + " ";
    sbWallShelfWithSideLeft->setToolTip(shelf + wall_text("GT_LEFT"));
    sbWallShelfWithSideRight->setToolTip(shelf + wall_text("GT_RIGHT"));
    sbWallShelfWithSideBoth->setToolTip(shelf + wall_text("GT_LEFT") + " & " + wall_text("GT_RIGHT"));
    // The page's position is looked up from its widget, so the titles stay with their pages if the
    // tabs are reordered.
    pcCabParts->setTabText(pcCabParts->indexOf(tsOptions), wall_text("UITAB_OPTIONS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), wall_text("UITAB_COLORS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsDrawerColors), wall_text("UITAB_DRAWER_COLORS"));
    frGripsAndStrips1->translate();
    fill_color_group_list(cabinet_colors);
    fill_color_group_list(drawer_colors);
}

// Neither the tab page nor the colour rows are set here; the first page is chosen once, in the
// constructor.
void TfrCatWall::init_gui()
{
    release_all_speed_buttons(this);
}

// The common last step of the single-product buttons. It owns the product from the moment of the
// call, whatever the outcome, so a caller passes a released or new pointer and must not touch it
// afterwards. The tool may be null: callers pass on what the frame collection returns without
// testing it, and the check is made here.
void TfrCatWall::hand_to(object_placing_tool* tool, const char* tool_name, zel::object* o, bool single_click)
{
    // Wrapped before the checks, so that the exception below deletes the product instead of
    // leaking it.
    std::unique_ptr<zel::object> product(o);
    zel::p_interface* host = current_frame_collection().get_frame_host();
    // A missing tool and a missing host end in the same exception; tool_name serves its message
    // and has no part in choosing the tool.
    if (!tool || !host) {
        ZEL_THROW_MSG(std::string("the catalogue offers no ") + tool_name);
    }
    // The tool gets its product before the host switches to its mouse handler, so that the first
    // mouse event already finds something to place. Ownership passes to the tool with release().
    tool->set_object_to_add(product.release(), false, single_click);
    host->set_mouse_handler(tool->get_mouse_handler());
}

void TfrCatWall::sbWallPanelStdClick()
{
    auto panel = std::make_unique<zel::wall_panel_std>(&catalogue_translations);
    // This button and the one with sides build the same class and differ in this flag, so a change
    // to the panel's setup usually belongs in both handlers.
    panel->set_sides(false);
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool", panel.release(), false);
}

void TfrCatWall::sbWallPanelStdSidesClick()
{
    auto panel = std::make_unique<zel::wall_panel_std>(&catalogue_translations);
    panel->set_sides(true);
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool", panel.release(), false);
}

void TfrCatWall::sbWallAddonPanelClick()
{
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool",
            new zel::wall_addon_panel(&catalogue_translations), false);
}

void TfrCatWall::sbWallShelfClick(QToolButton* sender)
{
    // A null sender, or a button without the property, gives 0 and so a shelf without sides.
    const int tag = sender ? sender->property(tag_property).toInt() : 0;
    auto shelf = std::make_unique<zel::wall_shelf>(&catalogue_translations);
    // Side 0 is the left one and side 1 the right one. Tag 3 passes both tests and sets both
    // sides; tag 2 fails this one and sets the right side alone; tag 0 fails both.
    if (tag == 1 || tag == 3) {
        shelf->set_side(0, true);
    }
    if (tag == 2 || tag == 3) {
        shelf->set_side(1, true);
    }
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool", shelf.release(), false);
}

void TfrCatWall::sbWallDrawerClick()
{
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool",
            new zel::wall_drawer(&catalogue_translations), false);
}

void TfrCatWall::sbWallPlateauClick()
{
    // Unlike the other products of this frame that go through hand_to, the plateau is given to the
    // precise interior tool and not to the wall tool.
    hand_to(current_frame_collection().get_precise_interior_tool(), "precise interior placing tool",
            new zel::wall_plateau(&catalogue_translations), false);
}

void TfrCatWall::sbWallSpotClick()
{
    hand_to(current_frame_collection().get_precise_wall_tool(), "wall placing tool",
            new zel::wall_spot(&catalogue_translations), true);
}

void TfrCatWall::sbDrawerSpeakerSetClick()
{
    // Nothing is placed yet: the menu opens at the button, and the placement begins when one of
    // its two items is triggered.
    popup_at(pmAudioSet, sbDrawerSpeakerSet);
}

// Goes round hand_to, because create_audio_sets supplies its result for a placement of several
// objects while hand_to takes a single one. The menu item, not the speaker button, is passed as
// the sender.
void TfrCatWall::audio_set_click(QAction* item, int variant)
{
    start_multi_object_placement(zel::wall_audioset::create_audio_sets(1, variant, &catalogue_translations), true,
                                 this, item, false);
}
