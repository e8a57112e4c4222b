// zel::color_extension: what the customer specified for a placeholder colour
// (a RAL colour or another sample): a summary that names it (its id), a free
// description, a price, a number of samples, a RAL flag, a display colour and
// the catalogue colour it describes. The object space keeps the design's
// extensions by id; an object carries a copy of the extension it was
// coloured with (empty id: none).
#pragma once

#include "graphics/color.h"
#include "modelbase/colors/object_color.h"
#include "util/refcount_ptr.h"

#include <string>

namespace zel {

class color_extension
{
public:
    color_extension();
    color_extension(refcount_ptr<object_color> color, std::string id, std::string description, double price,
                    int samples, bool ral, unsigned red = 0, unsigned green = 0, unsigned blue = 0,
                    unsigned alpha = 255);

    const refcount_ptr<object_color>& get_object_color() const { return m_color; }
    void set_object_color(const refcount_ptr<object_color>& color) { m_color = color; }
    const std::string& get_id() const { return m_id; }
    void set_id(const std::string& id) { m_id = id; }
    const std::string& get_description() const { return m_description; }
    void set_description(const std::string& text) { m_description = text; }
    double get_price() const { return m_price; }
    void set_price(double price) { m_price = price; }
    int get_samples() const { return m_samples; }
    void set_samples(int samples) { m_samples = samples; }
    bool is_ral() const { return m_ral; }
    void set_ral(bool ral) { m_ral = ral; }
    const graphics::color& get_display_color() const { return m_display_color; }
    void set_display_color(const graphics::color& c) { m_display_color = c; }
    // No id: the object has no extension.
    bool empty() const { return m_id.empty(); }

    friend bool operator==(const color_extension& a, const color_extension& b);

private:
    refcount_ptr<object_color> m_color;
    std::string m_id;
    std::string m_description;
    double m_price = 0.0;
    int m_samples = 0;
    bool m_ral = true;
    graphics::color m_display_color{0, 0, 0, 255};
};

} // namespace zel
