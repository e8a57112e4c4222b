// The decoration page of the room definition: the colour page (free colour
// picker, standard wall and floor colours, the RAL colour groups) and the
// pattern page (material groups, texture scale and rotation). A choice there
// arms the matching colour tool of the main view.
#include "Main/forms/TfMain.h"

#include "Main/app/cls_global.h"
#include "Main/dialogs/named.h"
#include "Main/forms/TfrHSLColor.h"
#include "Main/forms/decoration_values.h"
#include "Main/interaction/paint_tools.h"
#include "modelbase/colors/color_repository.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/TColorPanel.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/list_width.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"
#include "platform/ui/qt/tab_control.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// The designed width of the RAL and the material colour groups' lists, in pixels.
constexpr int color_group_list_width = 160;

// Any mouse button on the colour frame's preview starts the custom-colour tool.
class preview_press : public QObject
{
public:
    preview_press(QObject* parent, std::function<void()> pressed) : QObject(parent), m_pressed(std::move(pressed)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            zel::ui::run_guarded("shpCol", m_pressed);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
};

// Runs the action at the watched widget's next show, once, then goes: the
// colour groups' swatch panels of the decoration page, hidden at the start,
// are built when their place first shows.
class at_first_show : public QObject
{
public:
    at_first_show(QWidget* watched, std::function<void()> action) : QObject(watched), m_action(std::move(action))
    {
        setObjectName(QStringLiteral("zel2_build_at_first_show"));
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            const std::function<void()> action = std::move(m_action);
            setObjectName(QString()); // a filling after this show waits anew
            deleteLater();
            zel::ui::run_guarded("colour group panel", action);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

QWidget* colour_box(QWidget* parent, const char* name, const graphics::color& colour)
{
    auto* box = named(new QWidget(parent), name);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, zel::ui::to_qcolor(colour));
    box->setPalette(p);
    box->setFixedSize(34, 34);
    return box;
}

QToolButton* speed_button(QWidget* parent, const char* name, const QString& text)
{
    auto* button = named(new QToolButton(parent), name);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

} // namespace

void TfMain::build_decoration_page()
{
    ral_groups = {{"UI_CG_RAL1000", "GEN_UI_RAL1000"}, {"UI_CG_RAL2000", "GEN_UI_RAL2000"},
                  {"UI_CG_RAL3000", "GEN_UI_RAL3000"}, {"UI_CG_RAL4000", "GEN_UI_RAL4000"},
                  {"UI_CG_RAL5000", "GEN_UI_RAL5000"}, {"UI_CG_RAL6000", "GEN_UI_RAL6000"},
                  {"UI_CG_RAL7000", "GEN_UI_RAL7000"}, {"UI_CG_RAL8000", "GEN_UI_RAL8000"},
                  {"UI_CG_RAL9000", "GEN_UI_RAL9000"}};
    material_groups = {{"UI_CG_DEFAULT", "GEN_UI_MAT_NONE"},
                       {"UI_CG_STONE_MATERIALS", "GEN_UI_MAT_STONE"},
                       {"UI_CG_WALLPAPER_MATERIALS", "GEN_UI_MAT_WALLPAPER"},
                       {"UI_CG_WOOD_MATERIALS", "GEN_UI_MAT_WOOD"},
                       {"UI_CG_TILE_MATERIALS", "GEN_UI_MAT_TILES"},
                       {"UI_CG_CARPET_MATERIALS", "GEN_UI_MAT_CARPET"}};

    tsDecoration = named(new QWidget, "tsDecoration");
    tsDecoration->setAutoFillBackground(true);
    QPalette background = tsDecoration->palette();
    background.setColor(QPalette::Window, zel::ui::to_qcolor(UI::clTabLvl2Active));
    tsDecoration->setPalette(background);
    auto* page = new QVBoxLayout(tsDecoration);
    page->setContentsMargins(2, 2, 2, 2);
    pcDecorationObjects = named(new platform::ui::tab_control(tsDecoration), "pcDecorationObjects");
    pcDecorationObjects->set_tab_color(zel::ui::to_qcolor(UI::clTabLvl2Active));
    pcDecorationObjects->set_inactive_tab_color(zel::ui::to_qcolor(UI::clTabLvl2Inactive));
    page->addWidget(pcDecorationObjects);

    // The colour page: picker or RAL groups.
    tsGenericColors = named(new QWidget, "tsGenericColors");
    auto* colours = new QHBoxLayout(tsGenericColors);
    colours->setContentsMargins(4, 4, 4, 4);
    auto* choice = new QVBoxLayout();
    rbColorPicker = named(new QRadioButton(tsGenericColors), "rbColorPicker");
    rbRal = named(new QRadioButton(QStringLiteral("Ral"), tsGenericColors), "rbRal");
    rbColorPicker->setChecked(true);
    choice->addWidget(rbColorPicker);
    choice->addWidget(rbRal);
    choice->addStretch();
    colours->addLayout(choice);
    pcColors = named(new QStackedWidget(tsGenericColors), "pcColors");
    colours->addWidget(pcColors, 1);

    tsRalColors = named(new QWidget, "tsRalColors");
    auto* ral = new QHBoxLayout(tsRalColors);
    ral->setContentsMargins(0, 0, 0, 0);
    lbRalColorGroup = named(new QListWidget(tsRalColors), "lbRalColorGroup");
    lbRalColorGroup->setFixedWidth(color_group_list_width);
    ral->addWidget(lbRalColorGroup);
    pnlColors = named(new QWidget(tsRalColors), "pnlColors");
    ral->addWidget(pnlColors, 1);
    pcColors->addWidget(tsRalColors);

    tsColorPicker = named(new QWidget, "tsColorPicker");
    auto* picker = new QHBoxLayout(tsColorPicker);
    picker->setContentsMargins(0, 0, 0, 0);
    frHSLColor1 = named(new TfrHSLColor(tsColorPicker), "frHSLColor1");
    picker->addWidget(frHSLColor1, 0, Qt::AlignTop);
    sbColor = speed_button(tsColorPicker, "sbColor", QStringLiteral("..."));
    picker->addWidget(sbColor, 0, Qt::AlignTop);
    auto* standard = new QVBoxLayout();
    lblStdColors = named(new QLabel(tsColorPicker), "lblStdColors");
    standard->addWidget(lblStdColors);
    auto* swatches = new QHBoxLayout();
    pnlWallColor = colour_box(tsColorPicker, "pnlWallColor", graphics::color(0xF0, 0xF0, 0xFF));
    sbWallColorSetting = speed_button(pnlWallColor, "sbWallColorSetting", QString());
    sbWallColorSetting->setGeometry(2, 2, 30, 30);
    pnlFloorColor = colour_box(tsColorPicker, "pnlFloorColor", graphics::color(0xEB, 0xEB, 0xEB));
    sbFloorColorSetting = speed_button(pnlFloorColor, "sbFloorColorSetting", QString());
    sbFloorColorSetting->setGeometry(2, 2, 30, 30);
    swatches->addWidget(pnlWallColor);
    swatches->addWidget(pnlFloorColor);
    swatches->addStretch();
    standard->addLayout(swatches);
    standard->addStretch();
    picker->addLayout(standard, 1);
    pcColors->addWidget(tsColorPicker);
    pcColors->setCurrentWidget(tsColorPicker);
    pcDecorationObjects->addTab(tsGenericColors, "Colors");

    // The pattern page: material groups, scale and rotation.
    tsPatterns = named(new QWidget, "tsPatterns");
    auto* patterns = new QHBoxLayout(tsPatterns);
    patterns->setContentsMargins(4, 4, 4, 4);
    auto* settings = new QVBoxLayout();
    cbRotateTexture = named(new QCheckBox(tsPatterns), "cbRotateTexture");
    settings->addWidget(cbRotateTexture);
    lblScale = named(new QLabel(tsPatterns), "lblScale");
    settings->addWidget(lblScale);
    auto* scale = new QHBoxLayout();
    tbScale = named(new QSlider(Qt::Horizontal, tsPatterns), "tbScale");
    tbScale->setRange(1, 100);
    tbScale->setValue(50);
    tbScale->setTickPosition(QSlider::NoTicks);
    tbScale->setFixedWidth(120);
    eScaleValue = named(new QLineEdit(QStringLiteral("1"), tsPatterns), "eScaleValue");
    eScaleValue->setReadOnly(true);
    eScaleValue->setFixedWidth(44);
    sbTextureScale = named(new QToolButton(tsPatterns), "sbTextureScale");
    sbTextureScale->setText(QStringLiteral("1:1"));
    scale->addWidget(tbScale);
    scale->addWidget(eScaleValue);
    scale->addWidget(sbTextureScale);
    settings->addLayout(scale);
    settings->addStretch();
    patterns->addLayout(settings);
    lbMatColorGroup = named(new QListWidget(tsPatterns), "lbMatColorGroup");
    lbMatColorGroup->setFixedWidth(color_group_list_width);
    patterns->addWidget(lbMatColorGroup);
    pnlMaterials = named(new QWidget(tsPatterns), "pnlMaterials");
    patterns->addWidget(pnlMaterials, 1);
    pcDecorationObjects->addTab(tsPatterns, "Patterns");

    pcSpaceDefinition->addTab(tsDecoration, "Decoration");

    zel::ui::connect_guarded(rbRal, &QRadioButton::clicked, this, [this] { rbRalClick(); });
    zel::ui::connect_guarded(rbColorPicker, &QRadioButton::clicked, this, [this] { rbColorPickerClick(); });
    zel::ui::connect_guarded(lbRalColorGroup, &QListWidget::itemClicked, this, [this] { lbRalColorGroupClick(); });
    zel::ui::connect_guarded(lbMatColorGroup, &QListWidget::itemClicked, this, [this] { lbMatColorGroupClick(); });
    zel::ui::connect_guarded(sbColor, &QToolButton::clicked, this, [this] { sbColorClick(); });
    frHSLColor1->shpCol->installEventFilter(new preview_press(this, [this] { sbColorClick(); }));
    zel::ui::connect_guarded(sbWallColorSetting, &QToolButton::clicked, this, [this] { sbWallColorSettingClick(); });
    zel::ui::connect_guarded(sbFloorColorSetting, &QToolButton::clicked, this,
                             [this] { sbFloorColorSettingClick(); });
    zel::ui::connect_guarded(tbScale, &QSlider::valueChanged, this, [this] { tbScaleChange(); });
    zel::ui::connect_guarded(sbTextureScale, &QToolButton::clicked, this, [this] { sbTextureScaleClick(); });
    zel::ui::connect_guarded(cbRotateTexture, &QCheckBox::clicked, this, [this] { cbRotateTextureClick(); });
}

void TfMain::fill_color_group_lists()
{
    frHSLColor1->translate_texts(m_global.translations);
    fill_color_group_list(lbRalColorGroup, ral_panel, false, &TfMain::on_ral_color_picked, ral_groups, pnlColors);
    fill_color_group_list(lbMatColorGroup, material_panel, true, &TfMain::on_material_picked, material_groups,
                          pnlMaterials);
}

void TfMain::fill_color_group_list(QListWidget* list, TColorPanel*& slot, bool materials, color_pick_callback pick,
                                   const std::vector<ui_colgr_def>& groups, QWidget* parent)
{
    list->clear();
    for (const ui_colgr_def& def : groups) {
        auto* item = new QListWidgetItem(QString::fromStdString(m_global.translations.get_string(def.display_key)));
        item->setData(Qt::UserRole, QString::fromStdString(def.group_key));
        list->addItem(item);
    }
    // The group names read whole in the language shown (German ones pass the designed width).
    zel::ui::widen_to_items(*list, color_group_list_width);
    list->setCurrentRow(0);
    if (parent->isVisible()) {
        show_selected_color_group(list, slot, materials, pick, parent);
        return;
    }
    // Hidden (the decoration page at the start): the swatches of the chosen
    // group are made when the panel's place first shows, not in the way of
    // the window's first picture; a panel made before (in the texts of a
    // language left since) goes now.
    delete slot;
    slot = nullptr;
    if (parent->findChild<QObject*>(QStringLiteral("zel2_build_at_first_show"), Qt::FindDirectChildrenOnly)) {
        return;
    }
    new at_first_show(parent, [this, list, &slot, materials, pick, parent] {
        if (!slot) {
            show_selected_color_group(list, slot, materials, pick, parent);
        }
    });
}

void TfMain::show_selected_color_group(QListWidget* list, TColorPanel*& slot, bool materials,
                                       color_pick_callback pick, QWidget* parent)
{
    const QListWidgetItem* item = list->currentItem();
    build_color_panel(slot, parent, materials, pick,
                      item ? item->data(Qt::UserRole).toString().toStdString() : std::string());
}

void TfMain::build_color_panel(TColorPanel*& slot, QWidget* parent, bool materials, color_pick_callback pick,
                               const std::string& group_key)
{
    delete slot;
    slot = nullptr;
    const refcount_ptr<zel::color_group> group = zel::find_color_group(group_key);
    if (!group) {
        return;
    }
    auto* panel = new TColorPanel(parent);
    panel->setObjectName(materials ? "material_panel" : "ral_panel");
    slot = panel;
    panel->ButtonSpacingY = 3;
    panel->ButtonWidth = 50;
    panel->ShowColorCodes = !materials;
    panel->ButtonHeight = materials ? 36 : 24;
    panel->set_color_group(group);
    panel->OnColorClick = [this, pick](QObject*) { (this->*pick)(); };
    panel->update_hints();
    panel->show();
}

void TfMain::install_paint_tool(mouse_handler* tool)
{
    if (tool) {
        set_mouse_handler(tool);
    }
}

void TfMain::on_ral_color_picked()
{
    if (!ral_panel || !ral_panel->SelectedColor) {
        return;
    }
    m_paint = {};
    m_paint.kind = paint_choice::swatch_color;
    m_paint.color = ral_panel->SelectedColor;
    m_color_tool->set_color(m_paint.color);
    install_paint_tool(color_tool);
}

void TfMain::on_material_picked()
{
    if (!material_panel || !material_panel->SelectedColor) {
        return;
    }
    m_paint = {};
    m_paint.kind = paint_choice::texture_color;
    m_paint.color = material_panel->SelectedColor;
    m_paint.texture = m_global.get_color_texture(m_paint.color);
    m_paint.rotate = cbRotateTexture->isChecked();
    m_paint.scale = decoration::texture_scale(tbScale->value());
    m_texture_tool->set_texture(m_paint.texture,
                                graphics::texture_mode(m_paint.color->get_texture_params().texture_mode),
                                m_paint.rotate, m_paint.scale);
    install_paint_tool(texture_tool);
}

void TfMain::rbRalClick()
{
    pcColors->setCurrentWidget(tsRalColors);
}

void TfMain::rbColorPickerClick()
{
    pcColors->setCurrentWidget(tsColorPicker);
}

void TfMain::lbRalColorGroupClick()
{
    show_selected_color_group(lbRalColorGroup, ral_panel, false, &TfMain::on_ral_color_picked, pnlColors);
}

void TfMain::lbMatColorGroupClick()
{
    show_selected_color_group(lbMatColorGroup, material_panel, true, &TfMain::on_material_picked, pnlMaterials);
}

void TfMain::sbColorClick()
{
    m_paint = {};
    m_paint.kind = paint_choice::custom_color;
    m_paint.custom = decoration::to_color(frHSLColor1->get_color());
    m_custom_color_tool->set_color(m_paint.custom);
    install_paint_tool(custom_color_tool);
    sbColor->setChecked(false);
}

void TfMain::sbWallColorSettingClick()
{
    const hsl::rgb c = decoration::to_rgb(zel::clWall);
    frHSLColor1->set_color(c[0], c[1], c[2]);
    m_paint = {};
    m_paint.kind = paint_choice::custom_color;
    m_paint.custom = zel::clWall;
    m_custom_color_tool->set_color(m_paint.custom);
    install_paint_tool(custom_color_tool);
    sbWallColorSetting->setChecked(false);
}

void TfMain::sbFloorColorSettingClick()
{
    const hsl::rgb c = decoration::to_rgb(zel::clFloor);
    frHSLColor1->set_color(c[0], c[1], c[2]);
    m_paint = {};
    m_paint.kind = paint_choice::custom_color;
    m_paint.custom = zel::clFloor;
    m_custom_color_tool->set_color(m_paint.custom);
    install_paint_tool(custom_color_tool);
    sbFloorColorSetting->setChecked(false);
}

void TfMain::tbScaleChange()
{
    eScaleValue->setText(QString::fromStdString(decoration::format_scale(decoration::texture_scale(tbScale->value()))));
}

void TfMain::sbTextureScaleClick()
{
    tbScale->setValue(50);
}

void TfMain::cbRotateTextureClick()
{
    if (m_paint.kind == paint_choice::texture_color) {
        m_paint.rotate = cbRotateTexture->isChecked();
        m_texture_tool->set_rotate(m_paint.rotate);
    }
}
