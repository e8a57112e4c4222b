// A drawing's overlays as text, one line each, for comparing overlay lists:
//   line <source start> <page start> -> <source end> <page end> w<width>[ dotted]
//   label <source> <page> "<text>" <h> <v> r<rotation>[ opaque][ nomargin]
// A point is s(x,y) in source units, p(x,y) in page units (other systems by number).
#pragma once

#include "modelbase/printer/drawing.h"
#include "modelbase/printer/overlays.h"

#include <sstream>
#include <string>
#include <vector>

namespace drawing_text {

inline std::string point(const printer::coordinate& c)
{
    std::ostringstream out;
    const int system = c.get_system();
    out << (system == printer::coordinate::CS_SOURCE ? "s"
            : system == printer::coordinate::CS_PAGE ? "p"
                                                     : "c" + std::to_string(system))
        << "(" << c.get_x() << "," << c.get_y() << ")";
    return out.str();
}

inline std::string overlay(const printer::overlays::basic& o)
{
    std::ostringstream out;
    if (const auto* l = dynamic_cast<const printer::overlays::line*>(&o)) {
        out << "line " << point(l->get_src_point()) << " " << point(l->get_position()) << " -> "
            << point(l->get_source_endpoint()) << " " << point(l->get_endpoint()) << " w"
            << l->get_line_width();
        if (l->get_pen_style() == printer::overlays::pen_dot) {
            out << " dotted";
        }
    } else if (const auto* t = dynamic_cast<const printer::overlays::label*>(&o)) {
        static const char* const h[] = {"left", "right", "centre"};
        static const char* const v[] = {"top", "centre", "bottom"};
        out << "label " << point(t->get_src_point()) << " " << point(t->get_position()) << " \""
            << t->get_text() << "\" " << h[t->get_hor_align()] << " " << v[t->get_ver_align()] << " r"
            << t->get_rotation();
        if (!t->has_transparent_background()) {
            out << " opaque";
        }
    } else {
        out << "other";
    }
    if (!o.has_margin()) {
        out << " nomargin";
    }
    return out.str();
}

inline std::vector<std::string> overlays(const printer::drawing& d)
{
    std::vector<std::string> lines;
    for (const auto& o : d.get_overlays()) {
        lines.push_back(overlay(*o));
    }
    return lines;
}

inline std::string text(const printer::drawing& d)
{
    std::string all;
    for (const std::string& line : overlays(d)) {
        all += line + "\n";
    }
    return all;
}

// The labels' texts in order.
inline std::vector<std::string> label_texts(const printer::drawing& d)
{
    std::vector<std::string> texts;
    for (const auto& o : d.get_overlays()) {
        if (const auto* t = dynamic_cast<const printer::overlays::label*>(o.get())) {
            texts.push_back(t->get_text());
        }
    }
    return texts;
}

} // namespace drawing_text
