// TfGeometryProperties: the material styles of a geometry obstacle (a mesh
// obstacle or decoration): for each named material of the mesh its colour,
// shininess, transparency and texture. Assign changes the obstacle at once;
// the opener keeps the changes on OK and returns to the design's last undo
// step otherwise. Assign waits until a material is chosen.
#pragma once

#include "modelbase/colors/object_color.h"

#include <QDialog>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace zel {
class geometry_obstacle;
class translation_repository;
} // namespace zel

class TfGeometryProperties : public QDialog
{
public:
    using texture_map = std::map<std::string, zel::object_color::texture_params>;

    // Texts from the repository (keys when null); the textures from the map (none when null).
    TfGeometryProperties(zel::translation_repository* texts, texture_map* textures, QWidget* parent = nullptr);
    ~TfGeometryProperties() override;

    // Lists the obstacle's materials and the textures; null empties the material list.
    void set_obstacle(zel::geometry_obstacle* obstacle);
    void lbMaterialsClick();
    void btnColorClick();
    void btnAssignClick();
    void btnClearTextureClick();
    void sbOkClick();
    void sbCancelClick();
    // Shows the current material's colour, pen, shininess and transparency.
    void show_style();

    const std::string& current_material() const { return m_material; }
    // The colour chooser; true with the colour chosen. A dialog by default.
    std::function<bool(QColor&)> choose_color;

    QLabel* lblMaterials;
    QListWidget* lbMaterials;
    QLabel* lblTexture;
    QListWidget* lbTextures;
    QFrame* shpStyle;
    QPushButton* btnColor;
    QLabel* lblShininess;
    QSlider* tbShininess;
    QLabel* lblTransparency;
    QSlider* tbTransparency;
    QPushButton* btnAssign;
    QPushButton* btnClearTexture;
    QPushButton* sbOk;
    QPushButton* sbCancel;

    // The shape's brush and pen colours as colour values (red + green * 256 + blue * 65536).
    int style_brush_color() const { return m_brush_color; }
    int style_pen_color() const { return m_pen_color; }
    void set_style_brush_color(int value);

private:
    std::string display_name(const std::string& raw) const;
    void paint_shape();

    zel::translation_repository* m_texts;
    texture_map* m_textures;
    zel::geometry_obstacle* m_obstacle = nullptr;
    std::vector<std::string> m_texture_keys;
    std::string m_material;
    int m_brush_color = 0xFFFFFF;
    int m_pen_color = 0;
};
