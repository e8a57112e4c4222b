// The 3D window's lights tab and render switches.
#include "Main/views/TForm3D.h"
#include "Main/views/window3d_panel.h"

#include "Main/views/gl_program_switch.h"
#include "Main/views/light_controls.h"

#include "Main/forms/TfrHSLColor.h"

#include "Common/render/opengl_renderer.h"
#include "Common/render/render_modes.h"

#include "graphics/primitives/basic_object.h"
#include "graphics/primitives/transformation.h"
#include "modelbase/space/object_space.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>

#include <set>

namespace {

// The packed value holds red in its lowest byte, then green, then blue, so 0x0000FF becomes
// QColor(255, 0, 0). Swapping the shifts would exchange red and blue in the list.
QColor swatch(const zel::light::rgb& c)
{
    const unsigned value = hsl::rgb_to_color_value(c);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Walks the object tree depth first, the parent's primitives before its children's, with one
// output vector shared by all levels. It does not filter out repeats or nulls;
// rebuild_shadow_volumes does that.
void collect_primitives(scene_object& o, std::vector<primitives::basic_object*>& out)
{
    o.get_primitives(10, out);
    std::vector<scene_object*> children;
    o.get_child_objects(children);
    for (scene_object* c : children) {
        collect_primitives(*c, out);
    }
}

} // namespace

void TForm3D::update_lighting_mode()
{
    // The lights as the renderer's scene gives them: in its units (the
    // design's attenuation is per metre, OpenGL's per model unit).
    std::vector<scene_light> lights;
    if (m_design.render_scene) {
        for (int i = 0; i < m_design.render_scene->number_of_lights(); ++i) {
            lights.push_back(m_design.render_scene->get_light(i));
        }
    }
    if (m_design.space) {
        const zel::light::rgb& a = m_design.space->get_global_ambient();
        get_lighting_mode().set_ambient(a[0], a[1], a[2]);
    }
    // Runs even without a render scene: the empty list then goes to the lighting mode, so it isn't
    // left with an earlier design's lights.
    get_lighting_mode().set_lights(std::move(lights));
}

// Rebuilds the list so that row i stands for light i of the design, which drawing, selecting and
// deleting rely on. Call it after lights are added, removed or reset. It leaves no light current.
void TForm3D::fill_lights()
{
    // Held while rows and the ambient colour are filled in, so that lbLightsClick and
    // frGlobalAmbientColorChanged return at once if these changes reach them.
    m_updating = true;
    lbLights->clear();
    if (m_design.space) {
        for (int i = 0; i < m_design.space->number_of_lights(); ++i) {
            lbLights->addItem(QString::fromStdString(views::light_line(tr("GT_LIGHT"), i)));
        }
        const zel::light::rgb& a = m_design.space->get_global_ambient();
        frGlobalAmbient->set_color(a[0], a[1], a[2]);
    }
    update_lighting_mode();
    m_updating = false;
    lbLights->clearSelection();
    lbLights->setCurrentRow(-1);
    // Called directly because Qt reports no selection change when nothing was selected before, and
    // m_current_light could otherwise keep an index from the old list.
    show_light(-1);
    rebuild_shadow_volumes();
}

void TForm3D::lbLightsDrawItem(QPainter& painter, const QRect& r, int i)
{
    const refcount_ptr<zel::light> l =
        m_design.space ? m_design.space->get_light(i) : refcount_ptr<zel::light>();
    painter.fillRect(r, lbLights->palette().base());
    if (!l) {
        return;
    }
    painter.setPen(QPen(Qt::black));
    const int left = r.left();
    // Offsets are from the row's left edge and "to" is exclusive, since a QRect made from two
    // points includes both corners: 2 and 17 give columns 2 to 16, 15 wide. The text starts at 53,
    // just past the last swatch.
    const struct
    {
        int from, to;
        const zel::light::rgb& colour;
    } swatches[] = {{2, 17, l->get_ambient()}, {19, 34, l->get_diffuse()}, {36, 51, l->get_specular()}};
    for (const auto& s : swatches) {
        painter.setBrush(swatch(s.colour));
        painter.drawRect(QRect(QPoint(left + s.from, r.top()), QPoint(left + s.to - 1, r.bottom())));
    }
    painter.setBrush(Qt::white);
    painter.setPen(QPen(l->is_on() ? QColor(Qt::black) : QColor(128, 128, 128)));
    const QListWidgetItem* item = lbLights->item(i);
    painter.drawText(QRect(left + 53, r.top(), r.width() - 53, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     item ? item->text() : QString());
}

void TForm3D::lbLightsClick()
{
    if (m_updating) {
        return;
    }
    m_updating = true;
    const QList<QListWidgetItem*> selected = lbLights->selectedItems();
    show_light(selected.isEmpty() ? -1 : lbLights->row(selected.front()));
    m_updating = false;
    repaint_view();
}

// Makes the light at index current and fills the property controls from it. With -1, no design or
// no such light, m_current_light becomes -1 and the property pages are hidden.
void TForm3D::show_light(int index)
{
    const refcount_ptr<zel::light> l =
        index >= 0 && m_design.space ? m_design.space->get_light(index) : refcount_ptr<zel::light>();
    m_current_light = l ? index : -1;
    pcLightProperties->setVisible(bool(l));
    if (!l) {
        NavigationBox->update();
        return;
    }
    // Filling the controls can trigger their change handlers. While this flag is set they return
    // early; otherwise a slider position converted back would overwrite the light's exact value.
    m_showing_light = true;
    rbIndirect->setChecked(true);
    frAmbientColor->set_color(l->get_ambient()[0], l->get_ambient()[1], l->get_ambient()[2]);
    frDiffuseColor->set_color(l->get_diffuse()[0], l->get_diffuse()[1], l->get_diffuse()[2]);
    frSpecularColor->set_color(l->get_specular()[0], l->get_specular()[1], l->get_specular()[2]);
    cbOnOff->setChecked(l->is_on());
    // The range must be set before the value, because a slider clamps a new value to its present
    // range. A negative room height is treated as 0 here.
    tbLightHeight->setRange(0, std::max(0, room_height()));
    tbLightHeight->setValue(views::light_height_position(l->get_position().y, room_height()));
    tbAttenuation->setValue(views::attenuation_position(l->get_quadratic_attenuation()));
    m_showing_light = false;
    NavigationBox->update();
}

// Common last step of the handlers that edit a light or the global ambient. The lighting mode is
// refreshed in every case, but while m_updating is set the design isn't marked as lit by hand and
// the shadow volumes are left alone.
void TForm3D::lights_changed()
{
    update_lighting_mode();
    if (m_updating) {
        return;
    }
    m_lights_changed = true;
    if (m_design.space) {
        m_design.space->set_lighting_set_by_hand(true);
    }
    rebuild_shadow_volumes();
}

void TForm3D::cbOnOffClick()
{
    const refcount_ptr<zel::light> l = m_design.space ? m_design.space->get_light(m_current_light) : nullptr;
    if (!l || m_showing_light) {
        return;
    }
    l->set_on(cbOnOff->isChecked());
    lights_changed();
    // The row's text is black for a lit light and grey for one switched off, so the list has to be
    // redrawn as well as the view.
    lbLights->viewport()->update();
    repaint_view();
}

void TForm3D::tbLightHeightChange()
{
    const refcount_ptr<zel::light> l = m_design.space ? m_design.space->get_light(m_current_light) : nullptr;
    if (!l || m_showing_light) {
        return;
    }
    // The whole position is copied and set back so that x and z keep their values; the slider
    // changes only y. The conversion uses the same room height as show_light.
    vector3<int> p = l->get_position();
    p.y = views::light_y_of_position(tbLightHeight->value(), room_height());
    l->set_position(p);
    lights_changed();
    repaint_view();
}

void TForm3D::tbAttenuationChange()
{
    const refcount_ptr<zel::light> l = m_design.space ? m_design.space->get_light(m_current_light) : nullptr;
    if (!l || m_showing_light) {
        return;
    }
    l->set_quadratic_attenuation(views::attenuation_of_position(tbAttenuation->value()));
    lights_changed();
    repaint_view();
}

void TForm3D::rbLightTypeClick()
{
    pcLightColors->setCurrentWidget(source_frame());
}

// Falls back to the ambient frame when neither highlight nor direct is checked. The result is both
// the page shown and the source that link_hue_and_saturation copies from.
TfrHSLColor* TForm3D::source_frame() const
{
    return rbHighlight->isChecked() ? frSpecularColor
           : rbDirect->isChecked()  ? frDiffuseColor
                                    : frAmbientColor;
}

void TForm3D::light_colour_changed(TfrHSLColor* frame)
{
    const refcount_ptr<zel::light> l = m_design.space ? m_design.space->get_light(m_current_light) : nullptr;
    // Choosing a light shows its colours without changing them.
    if (!l || m_showing_light) {
        return;
    }
    const hsl::rgb c = frame->get_color();
    if (frame == frAmbientColor) {
        l->set_ambient(c);
    } else if (frame == frDiffuseColor) {
        l->set_diffuse(c);
    } else {
        l->set_specular(c);
    }
    // Linking moves the other frames' sliders. If that calls this method again, those colours are
    // stored too, but m_updating stops a further round of linking and keeps lights_changed from
    // rebuilding shadows each time. The call below then does the full update once.
    link_hue_and_saturation();
    lights_changed();
    lbLights->viewport()->update();
    repaint_view();
}

void TForm3D::cbLinkHueAndSatClick()
{
    link_hue_and_saturation();
}

void TForm3D::link_hue_and_saturation()
{
    if (m_updating || !cbLinkHueAndSat->isChecked()) {
        return;
    }
    m_updating = true;
    TfrHSLColor* source = source_frame();
    // Only hue and saturation are copied: with the source sliders at 40 and 200, the other two
    // frames get 40 and 200 and their third component is not touched here.
    for (TfrHSLColor* frame : {frAmbientColor, frDiffuseColor, frSpecularColor}) {
        if (frame != source) {
            frame->tbHue->setValue(source->tbHue->value());
            frame->tbSaturation->setValue(source->tbSaturation->value());
        }
    }
    m_updating = false;
}

void TForm3D::frGlobalAmbientColorChanged()
{
    // Filling the frame from the design is no change of it.
    if (!m_design.space || m_updating) {
        return;
    }
    const hsl::rgb c = frGlobalAmbient->get_color();
    m_design.space->set_global_ambient(c);
    get_lighting_mode().set_ambient(c[0], c[1], c[2]);
    lights_changed();
    repaint_view();
}

void TForm3D::AddLight1Click()
{
    if (!m_design.space) {
        return;
    }
    const int index = m_design.space->add_light(m_design.space->create_default_light());
    fill_lights();
    // fill_lights has just cleared the selection, so the new row can be chosen only now. Signals
    // are blocked so that the choice doesn't run lbLightsClick.
    lbLights->blockSignals(true);
    lbLights->setCurrentRow(index);
    lbLights->blockSignals(false);
}

void TForm3D::Deletelight1Click()
{
    const int row = lbLights->currentRow();
    // A list widget can keep a current row while nothing is selected, so both are tested before a
    // light is deleted.
    if (!m_design.space || row < 0 || lbLights->selectedItems().isEmpty()) {
        return;
    }
    m_design.space->delete_light(row);
    fill_lights();
}

void TForm3D::sbResetClick()
{
    if (!m_design.space) {
        return;
    }
    // fill_lights refreshes the lighting mode directly and not through lights_changed, so the
    // by-hand flag stays false after the reset.
    m_design.space->set_lighting_set_by_hand(false);
    m_design.space->set_default_lighting();
    fill_lights();
    repaint_view();
}

// Keeps one volume for each pair of primitive and light index, so 3 primitives and 2 lights need
// 6. Records are reset, volumes still needed are fetched or created, and the unused ones are
// removed last. If shaders or shadows are off, or there is no scene or design, existing volumes
// stay as they are.
void TForm3D::rebuild_shadow_volumes()
{
    if (!m_settings->shader_options || !m_settings->shadows_on || !m_design.render_scene || !m_design.space) {
        return;
    }
    std::vector<primitives::basic_object*> primitives;
    std::vector<scene_object*> objects;
    m_design.render_scene->get_walls(objects);
    m_design.render_scene->get_objects(objects);
    for (scene_object* o : objects) {
        collect_primitives(*o, primitives);
    }
    m_design.render_scene->get_primitives(10, primitives);
    // Volumes of primitives that left the design (or of another design) go.
    m_shadow_volumes.reset_records();
    std::set<primitives::basic_object*> seen;
    for (primitives::basic_object* p : primitives) {
        // Null is tested first because the next test dereferences p. The set drops a primitive
        // that arrives both through an object and through the scene's own list.
        if (!p || p->ignore_for_shadows() || !seen.insert(p).second) {
            continue;
        }
        for (int j = 0; j < m_design.space->number_of_lights(); ++j) {
            const refcount_ptr<zel::light> l = m_design.space->get_light(j);
            const vector3<double> position(l->get_position().x, l->get_position().y, l->get_position().z);
            shadow_volume* v = m_shadow_volumes.get_shadow_volume(p, static_cast<unsigned>(j));
            if (!v) {
                v = new shadow_volume(p, position, 100.0, static_cast<unsigned>(j));
                m_shadow_volumes.add_shadow_volume(v);
            }
            // Done for new and reused volumes alike, since the light may have moved. A light that
            // is off keeps its volume and only passes its state on. The mesh is rebuilt after the
            // new position is set.
            v->set_light(position, 100.0, static_cast<unsigned>(j), l->is_on());
            v->rebuild_mesh();
        }
    }
    m_shadow_volumes.remove_unused_volumes();
}

// ---- Render switches ----

void TForm3D::cbShadersClick()
{
    m_settings->shader_options = cbShaders->isChecked();
    set_shaders_enabled(m_settings->shader_options);
    pcControls->setTabVisible(pcControls->indexOf(tsLights), cbShaders->isChecked());
    if (panel->has_context()) {
        // OpenGL calls act on the current context, so the panel's must be made current before the
        // program is released.
        panel->makeCurrent();
        views::use_no_program();
    }
    try {
        repaint_view();
    } catch (...) {
        // The switch is undone when the view cannot be drawn with it.
        cbShaders->setChecked(!cbShaders->isChecked());
        cbShadersClick();
        // The nested call has handled the shadow volumes and the renderer's shadow switch for the
        // restored setting.
        return;
    }
    rebuild_shadow_volumes();
    get_renderer().set_shadows(m_settings->shader_options && m_settings->shadows_on);
}

void TForm3D::ShadowVolumes1Click()
{
    m_settings->shadows_on = !m_settings->shadows_on;
    ShadowVolumes1->setChecked(m_settings->shadows_on);
    // Volumes aren't rebuilt while shadows are off and may be out of date, so they are renewed
    // before the renderer starts to use them.
    rebuild_shadow_volumes();
    get_renderer().set_shadows(m_settings->shader_options && m_settings->shadows_on);
    repaint_view();
}

void TForm3D::SinglePass1Click()
{
    // The renderer and the panel each take their own multipass setting; the three mode handlers
    // change both together to keep them equal.
    get_renderer().set_multipass(false);
    panel->set_multipass(false);
    get_renderer().set_lighting_program("");
    repaint_view();
}

void TForm3D::Multipass1Click()
{
    get_renderer().set_multipass(true);
    panel->set_multipass(true);
    repaint_view();
}

void TForm3D::Normals1Click()
{
    get_renderer().set_multipass(false);
    panel->set_multipass(false);
    // This program stays set until another is chosen; Multipass1Click doesn't change it.
    get_renderer().set_lighting_program("normals");
    repaint_view();
}
