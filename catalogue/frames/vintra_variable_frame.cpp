// The Vintra variable frame.
#include "catalogue/frames/vintra_variable_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/drawers/drawer_inserts.h"
#include "catalogue/drawers/drawer_parts.h"
#include "catalogue/frames/grips_and_strips_frame.h"
#include "catalogue/frames/placement_helpers.h"
#include "catalogue/lines/vintra/vintra_var_drawer.h"
#include "catalogue/lines/vintra/vintra_var_line.h"
#include "catalogue/policies/interior_info.h"
#include "catalogue/policies/interior_policies.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QWidget* vintra_frame_widget(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Qt hands out the palette as a constant reference, so a copy is changed and set back. A plain
// QWidget does not paint its Window colour by itself; without the auto-fill flag the ground would
// keep the parent's look.
void paint_vintra_ground(QWidget* w)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl3Active));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// One, two and three drawer steps (0.1 mm).
constexpr int front_heights[] = {1190, 2420, 3650};

} // namespace

// The controls come first, then the products and colours that refer to them, then the record
// m_info, which carries the chosen dimensions from the lists to the interior button. A change of
// thickness or height rewrites the record's height; sbVintraVariableClick later copies the whole
// record into a new interior.
TfrCatVintraVariable::TfrCatVintraVariable(const char* name, QWidget* parent) : catalogue_frame(name, parent)
{
    construction_scope scope(*this);
    resize(1011, 137);
    // The positions here are the ids of the thickness buttons made in build_controls: 0 for "22
    // mm", 1 for "38 mm". chosen_policy indexes this list with the checked id, so both orders must
    // change together.
    m_policies = {find_interior_info("vintravar_22"), find_interior_info("vintravar_38")};
    build_controls();
    build_products();
    build_color_row();
    // front() is valid because the list was just given two entries, but the entry itself may be
    // null. The checks below then leave depth and height at 0.
    const interior_info* first = m_policies.front();
    m_info.set_interior_info_override(first);
    m_info.set_option_flag(true);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    // The frames' default depth and height are the line's minimum depth and maximum height.
    m_info.set_depth(first ? first->get_min_depth(nullptr) : 0);
    m_info.set_height(first ? first->get_max_height(nullptr) : 0);
    m_info.set_takes_record_height(true);
    // Has to come after the policies and controls, since it reads the checked thickness and fills
    // the combo box. Nothing is selected yet, so it picks the last height and, when the policy has
    // heights, replaces the height set above.
    fill_height_list();
}

TfrCatVintraVariable::~TfrCatVintraVariable() = default;

void TfrCatVintraVariable::build_controls()
{
    sbVintraVariable = product_button("sbVintraVariable", this, 167, 40, 60, 70, "VV");
    // The button is passed on as the sender, so that start_interior_placement learns which control
    // began the placement.
    zel::ui::connect_guarded(sbVintraVariable, &QToolButton::clicked, this,
                             [this] { sbVintraVariableClick(sbVintraVariable); });
    lblModuleHeights = new QLabel("_Height (number of drawers)", this);
    lblModuleHeights->setObjectName("lblModuleHeights");
    lblModuleHeights->setGeometry(18, 7, 190, 13);
    cbModuleHeights = new QComboBox(this);
    cbModuleHeights->setObjectName("cbModuleHeights");
    cbModuleHeights->setGeometry(16, 21, 110, 21);
    // activated is emitted for a choice by the user, not for setCurrentIndex. Code that selects a
    // row itself must therefore call apply_module_height, as fill_height_list does.
    zel::ui::connect_guarded(cbModuleHeights, &QComboBox::activated, this, [this] { cbModuleHeightsChange(); });

    rgShelfThickness = new QGroupBox("rgShelfThickness", this);
    rgShelfThickness->setObjectName("rgShelfThickness");
    rgShelfThickness->setGeometry(8, 48, 110, 62);
    auto* rows = new QVBoxLayout(rgShelfThickness);
    rows->setContentsMargins(4, 2, 2, 2);
    rows->setSpacing(0);
    rgShelfThicknessButtons = new QButtonGroup(rgShelfThickness);
    rgShelfThicknessButtons->setExclusive(true);
    // The ids are given explicitly because they serve as indexes into m_policies. Ids assigned by
    // QButtonGroup itself are negative, and chosen_policy would answer null for them.
    int id = 0;
    for (const char* caption : {"22 mm", "38 mm"}) {
        auto* row = new QRadioButton(caption, rgShelfThickness);
        row->setObjectName(QString("rgShelfThickness_%1").arg(id));
        rows->addWidget(row);
        rgShelfThicknessButtons->addButton(row, id++);
    }
    // Gives chosen_policy a row from the start, which the constructor's fill_height_list depends
    // on. Checking a button in code does not emit idClicked, so no refill runs here.
    rgShelfThicknessButtons->button(0)->setChecked(true);
    zel::ui::connect_guarded(rgShelfThicknessButtons, &QButtonGroup::idClicked, this,
                             [this] { rgShelfThicknessClick(); });

    pcCabParts = parts_tabs();
    pcCabParts->setGeometry(388, 0, 621, 135);
    tsOptions = vintra_frame_widget("tsOptions", nullptr);
    tsColors = vintra_frame_widget("tsColors", nullptr);
    pcCabParts->addTab(tsOptions, "tsOptions");
    pcCabParts->addTab(tsColors, "_Colors");
    pnlAccessories = vintra_frame_widget("pnlAccessories", tsOptions);
    auto* options = new QVBoxLayout(tsOptions);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(pnlAccessories);
    paint_vintra_ground(pnlAccessories);

    // These six buttons have no member pointers. Their names are the link to the rest of the
    // class: the product table in build_products and the hints in translate repeat them, so a
    // renamed button must be renamed in all three places.
    product_button("sbVariableSizeSingleDrawer", pnlAccessories, 6, 3, 49, 24, "H1");
    product_button("sbVariableSizeDoubleDrawer", pnlAccessories, 6, 27, 49, 24, "H2");
    product_button("sbVariableSizeTripleDrawer", pnlAccessories, 6, 51, 49, 30, "H3");
    product_button("sbDrawerVariableSectionDivider", pnlAccessories, 62, 6, 47, 25, "D");
    product_button("sbDrawerInlay", pnlAccessories, 62, 33, 48, 16, "I");
    product_button("sbDrawerFixedSectionDivider", pnlAccessories, 62, 52, 47, 25, "F");
    auto* shape = new QFrame(pnlAccessories);
    shape->setObjectName("Shape1");
    shape->setFrameShape(QFrame::VLine);
    shape->setGeometry(120, 3, 1, 79);
    frGripsAndStrips1 = new TfrGripsAndStrips("frGripsAndStrips1", pnlAccessories);
    frGripsAndStrips1->move(130, 2);
}

void TfrCatVintraVariable::build_products()
{
    using T = product_tool;
    // Turns a front height into a factory for the product table. The height is captured by value,
    // since the factory runs long after this method has returned: drawer(front_heights[1]) yields
    // a function that makes a new drawer with a front of 2420, that is 242 mm, at each call.
    const auto drawer = [](int height) {
        return [height] {
            auto d = std::make_unique<zel::vintra_var_drawer>(&catalogue_translations);
            d->set_front_height(height);
            // The caller becomes the owner. Until this point the unique_ptr frees the drawer
            // should setting its height throw.
            return static_cast<zel::object*>(d.release());
        };
    };
    m_products = {
        {"sbVariableSizeSingleDrawer", T::start, true, true, drawer(front_heights[0])},
        {"sbVariableSizeDoubleDrawer", T::start, true, true, drawer(front_heights[1])},
        {"sbVariableSizeTripleDrawer", T::start, true, true, drawer(front_heights[2])},
        {"sbDrawerVariableSectionDivider", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::drawer_variable_section_divider(&catalogue_translations)); }},
        {"sbDrawerInlay", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::vardrawer_inlay(&catalogue_translations)); }},
        {"sbDrawerFixedSectionDivider", T::start, true, true,
         [] { return static_cast<zel::object*>(new zel::drawer_fixed_section_divider(&catalogue_translations)); }},
    };
    connect_product_buttons();
}

void TfrCatVintraVariable::build_color_row()
{
    QWidget* panel = vintra_frame_widget("pnlCabColors", tsColors);
    panel->setGeometry(0, 0, 161, 86);
    colors.list = new QListWidget(panel);
    colors.list->setObjectName("lbColorGroup");
    colors.list->setGeometry(4, 4, 153, 78);
    colors.host = vintra_frame_widget("pnlColors", tsColors);
    colors.host->setGeometry(162, 0, 455, 86);
    // itemClicked answers a mouse click on a row, not a selection made in code, which is why
    // init_gui calls lbColorGroupSelect itself.
    zel::ui::connect_guarded(colors.list, &QListWidget::itemClicked, this, [this] { lbColorGroupSelect(colors); });
    paint_vintra_ground(panel);
    paint_vintra_ground(colors.host);
    // The pairs hold the caption key first and the colour group second, whereas ui_cg_def takes
    // the group first. A new entry must keep the caption in front.
    for (const auto& [caption, group] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ODN_22_MM", "RUNDVIK_INTERIOR_DECOR"},
             {"ODN_38_MM", "RUNDVIK38_INTERIOR_DECOR"},
             {"UICG_GELAKT_GLAS_01", "GELAKT_GLAS_01"},
             {"UICG_GELAKT_GLAS_EXTRA", "GELAKT_GLAS_EXTRA_GEEN_SATIMAT"},
             {"UICG_SATIMAT", "GELAKT_GLAS_SATIMAT"}}) {
        colors.groups.emplace_back(new ui_cg_def(group, caption));
    }
    fill_color_group_list(colors);
}

// checkedId is -1 when no button is checked, and the range check turns that into null. The result
// can also be null for a valid row whose policy was not found, so callers test it before use.
const interior_info* TfrCatVintraVariable::chosen_policy() const
{
    const int row = rgShelfThicknessButtons->checkedId();
    if (row < 0 || row >= static_cast<int>(m_policies.size())) {
        return nullptr;
    }
    return m_policies[static_cast<std::size_t>(row)];
}

void TfrCatVintraVariable::fill_height_list()
{
    // Has to be read before clear(), which resets the current index to -1 and would lose the
    // user's position.
    int previous = cbModuleHeights->currentIndex();
    cbModuleHeights->clear();
    const interior_info* policy = chosen_policy();
    if (!policy) {
        // Without a policy the list stays empty and the record keeps the height it had.
        return;
    }
    const std::vector<int> heights = policy->get_standard_heights();
    // The sum is in tenths of a millimetre and the label in whole ones. With a base of 1000 and a
    // first height of 2420, the row reads "342 (1)"; the integer division drops a remainder, so
    // 3425 would also show as 342.
    const int base = policy->get_default_height_allowance(1) + policy->get_height_extra();
    for (std::size_t i = 0; i < heights.size(); ++i) {
        cbModuleHeights->addItem(QString::number((base + heights[i]) / 10) + " (" + QString::number(i + 1) + ")");
    }
    // Falls back to the last row when nothing was selected or the new list is shorter than the old
    // position. For an empty list this gives -1, and apply_module_height then returns without
    // touching the record.
    if (previous < 0 || previous >= cbModuleHeights->count()) {
        previous = cbModuleHeights->count() - 1;
    }
    cbModuleHeights->setCurrentIndex(previous);
    // setCurrentIndex does not emit activated, so the new height has to be written to the record
    // here. The same row can mean another height after a change of thickness.
    apply_module_height();
}

// Adds the same three parts as the label in fill_height_list, but keeps the tenths that the label
// drops. The two sums must stay alike, or the placed interior would differ from the height shown.
void TfrCatVintraVariable::apply_module_height()
{
    const interior_info* policy = chosen_policy();
    const int index = cbModuleHeights->currentIndex();
    if (!policy || index < 0) {
        return;
    }
    const std::vector<int> heights = policy->get_standard_heights();
    if (index < static_cast<int>(heights.size())) {
        m_info.set_height(policy->get_default_height_allowance(1) + heights[static_cast<std::size_t>(index)] +
                          policy->get_height_extra());
    }
}

void TfrCatVintraVariable::cbModuleHeightsChange()
{
    apply_module_height();
}

void TfrCatVintraVariable::rgShelfThicknessClick()
{
    // Updates the list and the record's height. The record's policy follows later, when
    // sbVintraVariableClick reads the checked row again.
    fill_height_list();
}

void TfrCatVintraVariable::sbVintraVariableClick(QObject* sender)
{
    auto interior = std::make_unique<zel::Vintravar_interior>(&catalogue_translations);
    if (const interior_info* policy = chosen_policy()) {
        interior->set_interior_info(policy);
        // Taken back from the interior after it has received the policy, so that the record and
        // the interior refer to the same one.
        m_info.set_interior_info_override(interior->get_interior_info());
    }
    interior->set_base_type(1);
    m_info.set_has_backpanel(false);
    m_info.set_has_steel_shelves(false);
    m_info.set_has_fixed_depth_394(false);
    // Comes after the policy and the flags are set, so that the interior is given the finished
    // record.
    interior->set_module_info(m_info);
    // The interior starts at the chosen height, so that its ghost shows it.
    vector3<int> size = interior->get_size();
    size.y = m_info.get_height();
    // A depth of 0 means that the constructor found no policy to take one from; the interior then
    // keeps its own depth.
    if (m_info.get_depth() > 0) {
        size.z = m_info.get_depth();
    }
    interior->set_size(size);
    // Ownership leaves this method with release(); an exception in an earlier step still frees the
    // interior.
    start_interior_placement(interior.release(), false, false, this, sender, true, true, false);
}

void TfrCatVintraVariable::translate()
{
    const auto text = [](const char* key) { return catalogue_frame::key_text(key); };
    const auto hint = [this](const char* control, const QString& value) {
        // A name without a matching button is skipped, so a misspelt name shows up as a missing
        // hint and not as a crash.
        if (auto* b = findChild<QToolButton*>(control)) {
            b->setToolTip(value);
        }
    };
    frGripsAndStrips1->translate();
    lblModuleHeights->setText(text("GT_HEIGHT") + " (" + text("GT_RASTERS") + "): ");
    rgShelfThickness->setTitle(text("GT_THICKNESS"));
    hint("sbVintraVariable", text("ODN_VINTRA_VARIABLE"));
    const QString drawer = text("ODN_VARIABLE_SIZE_DRAWER");
    hint("sbVariableSizeSingleDrawer", drawer + " H1");
    hint("sbVariableSizeDoubleDrawer", drawer + " H2");
    hint("sbVariableSizeTripleDrawer", drawer + " H3");
    hint("sbDrawerVariableSectionDivider", text("ODN_DRAWER_VARIABLE_SECTION_DIVIDER"));
    hint("sbDrawerInlay", text("ODN_VARIABLE_SIZE_DRAWER_INLAY"));
    hint("sbDrawerFixedSectionDivider", text("ODN_DRAWER_SECTION_DIVIDER"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsOptions), text("UITAB_OPTIONS"));
    pcCabParts->setTabText(pcCabParts->indexOf(tsColors), text("UITAB_COLORS"));
    // The group captions are translated texts too, so the list is filled again for the new
    // language.
    fill_color_group_list(colors);
}

void TfrCatVintraVariable::init_gui()
{
    release_all_speed_buttons(this);
    colors.list->setCurrentRow(0);
    // Selecting the row in code emits no itemClicked, so the colours of the first group are
    // brought up by this direct call.
    lbColorGroupSelect(colors);
    pcCabParts->setCurrentWidget(tsOptions);
}
