/*
 * A dialog that edits the colour, shininess, transparency and texture of an obstacle's named
 * styles. set_obstacle fills the two lists; picking a material loads its style into the controls
 * through show_style. The edits stay in the dialog until btnAssignClick writes them to the
 * obstacle and notifies its object space. Colours travel as one integer with red in the low byte,
 * kept in m_brush_color and m_pen_color and shown by paint_shape.
 */
#include "Main/interaction/TfGeometryProperties.h"

#include "modelbase/space/geometry_obstacle.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"
#include "modelbase/ui/qt_colors.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Packs components of 0 to 255: red 10, green 20 and blue 30 give 10 + 5120 + 1966080 = 1971210.
// btnAssignClick takes the brush value apart in the same order.
int color_value(const graphics::color& c)
{
    return static_cast<int>(c.get_red_component() + c.get_green_component() * 256 + c.get_blue_component() * 65536);
}

// The texture scale of a repeat size; a table entry without a size repeats once.
double per_repeat(double size)
{
    // A size of 4 gives 0.25. The test also catches negative sizes.
    return size > 0.0 ? 1.0 / size : 1.0;
}

} // namespace

// Both texts and textures may be null: captions then show their keys and the texture list stays
// empty. They are used again after construction, so they must outlive the dialog.
TfGeometryProperties::TfGeometryProperties(zel::translation_repository* texts, texture_map* textures,
                                           QWidget* parent)
    : QDialog(parent), m_texts(texts), m_textures(textures)
{
    setObjectName("TfGeometryProperties");
    zel::ui::use_main_background(*this);
    auto t = [this](const char* key) {
        return QString::fromStdString(m_texts ? m_texts->get_string(key) : std::string(key));
    };
    // Returns the widget with its own type, so that creating, naming and storing it fit in one
    // statement.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(name);
        return widget;
    };
    lblMaterials = named(new QLabel(t("UIGEN_PART"), this), "lblMaterials");
    lbMaterials = named(new QListWidget(this), "lbMaterials");
    lblTexture = named(new QLabel(t("GT_PATTERNS"), this), "lblTexture");
    lbTextures = named(new QListWidget(this), "lbTextures");
    shpStyle = named(new QFrame(this), "shpStyle");
    shpStyle->setFixedSize(64, 32);
    // Needed for the palette's Window colour, the brush colour here, to be painted.
    shpStyle->setAutoFillBackground(true);
    shpStyle->setFrameShape(QFrame::Box);
    shpStyle->setLineWidth(2);
    btnColor = named(new QPushButton(t("GT_COLOR"), this), "btnColor");
    lblShininess = named(new QLabel(t("UIGEN_SHININESS"), this), "lblShininess");
    tbShininess = named(new QSlider(Qt::Horizontal, this), "tbShininess");
    tbShininess->setRange(1, 128);
    tbShininess->setTickInterval(10);
    tbShininess->setTickPosition(QSlider::TicksBelow);
    tbShininess->setValue(1);
    lblTransparency = named(new QLabel(t("UIGEN_TRANSPARENCY"), this), "lblTransparency");
    tbTransparency = named(new QSlider(Qt::Horizontal, this), "tbTransparency");
    tbTransparency->setRange(0, 255);
    tbTransparency->setTickInterval(20);
    tbTransparency->setTickPosition(QSlider::TicksBelow);
    tbTransparency->setValue(0);
    btnAssign = named(new QPushButton(t("UIGEN_ASSIGN"), this), "btnAssign");
    // Stays off until lbMaterialsClick has a material to assign to.
    btnAssign->setEnabled(false);
    btnClearTexture = named(new QPushButton(t("UIGEN_NO_TEXTURE"), this), "btnClearTexture");
    sbOk = named(new QPushButton(t("UIGEN_OK"), this), "sbOk");
    sbCancel = named(new QPushButton(t("UIGEN_CANCEL"), this), "sbCancel");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    for (QPushButton* b : {btnColor, btnAssign, btnClearTexture, sbOk, sbCancel}) {
        b->setAutoDefault(false);
    }

    auto* lists = new QGridLayout;
    lists->addWidget(lblMaterials, 0, 0);
    lists->addWidget(lbMaterials, 1, 0);
    lists->addWidget(lblTexture, 0, 1);
    lists->addWidget(lbTextures, 1, 1);
    lists->addWidget(btnClearTexture, 2, 1);
    auto* look = new QGridLayout;
    look->addWidget(shpStyle, 0, 0);
    look->addWidget(btnColor, 0, 1);
    look->addWidget(lblShininess, 1, 0);
    look->addWidget(tbShininess, 1, 1);
    look->addWidget(lblTransparency, 2, 0);
    look->addWidget(tbTransparency, 2, 1);
    look->addWidget(btnAssign, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOk);
    buttons->addWidget(sbCancel);
    auto* column = new QVBoxLayout(this);
    column->addLayout(lists, 1);
    column->addLayout(look);
    column->addLayout(buttons);
    resize(520, 460);

    // Kept as a replaceable function, so the colour can be chosen without the modal dialog.
    // Cancelling gives an invalid colour; false then leaves c as it was.
    choose_color = [this](QColor& c) {
        const QColor chosen = QColorDialog::getColor(c, this);
        if (!chosen.isValid()) {
            return false;
        }
        c = chosen;
        return true;
    };
    zel::ui::connect_guarded(lbMaterials, &QListWidget::itemSelectionChanged, this, [this] { lbMaterialsClick(); });
    zel::ui::connect_guarded(btnColor, &QPushButton::clicked, this, [this] { btnColorClick(); });
    zel::ui::connect_guarded(btnAssign, &QPushButton::clicked, this, [this] { btnAssignClick(); });
    zel::ui::connect_guarded(btnClearTexture, &QPushButton::clicked, this, [this] { btnClearTextureClick(); });
    zel::ui::connect_guarded(sbOk, &QPushButton::clicked, this, [this] { sbOkClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    paint_shape();
}

TfGeometryProperties::~TfGeometryProperties() = default;

std::string TfGeometryProperties::display_name(const std::string& raw) const
{
    // A name without a translation is shown as it is.
    return m_texts ? m_texts->get_string(raw) : raw;
}

// Null empties the material list. The chosen material is forgotten on each call, so a name from
// the previous obstacle cannot be assigned to the new one.
void TfGeometryProperties::set_obstacle(zel::geometry_obstacle* obstacle)
{
    m_obstacle = obstacle;
    m_material.clear();
    btnAssign->setEnabled(false);
    lbMaterials->clear();
    if (m_obstacle) {
        // The items show translated names, so lbMaterialsClick finds the raw name by its row; the
        // list must keep this order.
        for (const std::string& name : m_obstacle->get_style_list()) {
            lbMaterials->addItem(QString::fromStdString(display_name(name)));
        }
    }
    lbTextures->clear();
    m_texture_keys.clear();
    if (m_textures) {
        for (const auto& [key, params] : *m_textures) {
            // Keeps m_texture_keys in step with the rows, because the shown text may be a
            // translation and not the map's key.
            m_texture_keys.push_back(key);
            lbTextures->addItem(QString::fromStdString(display_name(key)));
        }
    }
}

void TfGeometryProperties::lbMaterialsClick()
{
    const int row = lbMaterials->currentRow();
    // The signal also comes when a selection is removed, and the current row can remain without
    // being selected.
    if (!m_obstacle || row < 0 || !lbMaterials->currentItem() || !lbMaterials->currentItem()->isSelected()) {
        return;
    }
    const std::vector<std::string> names = m_obstacle->get_style_list();
    // The names are read afresh from the obstacle, so the row is checked against their present
    // number.
    if (row >= static_cast<int>(names.size())) {
        return;
    }
    m_material = names[static_cast<std::size_t>(row)];
    btnAssign->setEnabled(true);
    show_style();
}

// Loads the stored style into the controls; when the material has none, they keep their values.
void TfGeometryProperties::show_style()
{
    const graphics::style* style = m_obstacle ? m_obstacle->get_style(m_material) : nullptr;
    if (!style) {
        return;
    }
    const graphics::color brush = style->brush.get_color();
    m_brush_color = color_value(brush);
    m_pen_color = color_value(style->pen.get_color());
    // The slider holds whole numbers from 1 to 128: a fraction is dropped and a shininess of 0
    // shows as 1, which the next assign would store.
    tbShininess->setValue(static_cast<int>(brush.get_shininess()));
    // The slider runs against alpha: alpha 200 shows as 55, and btnAssignClick turns 55 back into
    // 200.
    tbTransparency->setValue(255 - static_cast<int>(brush.get_alpha_component()));
    paint_shape();
}

void TfGeometryProperties::set_style_brush_color(int value)
{
    // Keeps the three colour bytes and drops anything above them; alpha comes from the slider
    // instead.
    m_brush_color = value & 0xFFFFFF;
    paint_shape();
}

// The frame's box is drawn in WindowText, so the border shows the pen colour around the brush
// colour.
void TfGeometryProperties::paint_shape()
{
    QPalette palette = shpStyle->palette();
    palette.setColor(QPalette::Window, zel::ui::from_tcolor(m_brush_color));
    palette.setColor(QPalette::WindowText, zel::ui::from_tcolor(m_pen_color));
    shpStyle->setPalette(palette);
}

// Changes only the sample; the obstacle keeps its colour until the assign button is pressed.
void TfGeometryProperties::btnColorClick()
{
    QColor c = zel::ui::from_tcolor(m_brush_color);
    if (choose_color && choose_color(c)) {
        set_style_brush_color(zel::ui::to_tcolor(c));
    }
}

// Takes away both the selection and the current row. The next assign then stores a default
// texture_info.
void TfGeometryProperties::btnClearTextureClick()
{
    lbTextures->clearSelection();
    lbTextures->setCurrentRow(-1);
}

void TfGeometryProperties::btnAssignClick()
{
    if (!m_obstacle || m_material.empty()) {
        return;
    }
    const int c = m_brush_color;
    // The reverse of color_value: 1971210 gives 10, 20 and 30 again.
    graphics::color colour(c & 255, (c >> 8) & 255, (c >> 16) & 255,
                           static_cast<unsigned>(255 - tbTransparency->value()));
    colour.set_shininess(static_cast<float>(tbShininess->value()));
    graphics::texture_info texture;
    const int row = lbTextures->currentRow();
    const QListWidgetItem* item = lbTextures->currentItem();
    // Without a selected row the texture stays at its default, so assigning also replaces a
    // texture the style had before.
    if (m_textures && row >= 0 && item && item->isSelected() && row < static_cast<int>(m_texture_keys.size())) {
        // Looked up again by key, since the entry may have left the map after the list was filled.
        if (auto it = m_textures->find(m_texture_keys[static_cast<std::size_t>(row)]); it != m_textures->end()) {
            const zel::object_color::texture_params& p = it->second;
            // The table holds the size of one repeat, while the style takes a scale: sizes 2 and 0
            // give 0.5 and 1.
            texture = graphics::texture_info(p.texture_id, p.normal_map_id, graphics::texgen_mode(1),
                                             graphics::texture_mode(p.texture_mode), per_repeat(p.scale_u),
                                             per_repeat(p.scale_v), true);
        }
    }
    // The pen is set to black whatever it was before.
    m_obstacle->set_style(m_material, graphics::brush(colour), graphics::pen(graphics::color(0, 0, 0)), texture);
    // Reads the style back, so the sample and sliders show what the obstacle now holds, black
    // border included.
    show_style();
    // Comes after set_style so that listeners find the new style; an obstacle outside a space has
    // nobody to tell.
    if (zel::object_space* space = m_obstacle->get_object_space()) {
        space->trigger_OnChanged(m_obstacle);
    }
}

// Closes with 1, the value of QDialog::Accepted, and applies nothing itself: only assigned edits
// reach the obstacle.
void TfGeometryProperties::sbOkClick()
{
    done(1);
}

// Closes with 2, which is not QDialog::Rejected (0), the result Escape gives. Styles already
// assigned stay as they are.
void TfGeometryProperties::sbCancelClick()
{
    done(2);
}
