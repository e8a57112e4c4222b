// The deviation fields shared by the measuring dialogs.
#include "catalogue/frames/deviation_fields.h"

#include "catalogue/part_base/deviation.h"

#include <QGroupBox>
#include <QLineEdit>

namespace zel::ui {

std::array<QLineEdit*, 6> deviation_fields::all() const
{
    return {heights[0], heights[1], heights[2], widths[0], widths[1], widths[2]};
}

deviation_fields make_deviation_fields(QWidget* parent, const char* box_name)
{
    deviation_fields f;
    f.box = new QGroupBox(parent);
    f.box->setObjectName(box_name);
    f.box->setGeometry(4, 132, 325, 126);
    auto edit = [&](const char* name, int x, int y) {
        auto* e = new QLineEdit(f.box);
        e->setObjectName(name);
        e->setGeometry(x, y, 70, 22);
        return e;
    };
    f.heights = {edit("eDevHeightL", 8, 22), edit("eDevHeightC", 128, 22), edit("eDevHeightR", 246, 22)};
    f.widths = {edit("eDevWidthT", 128, 50), edit("eDevWidthC", 128, 74), edit("eDevWidthB", 128, 98)};
    return f;
}

deviation deviation_of(const int (&heights)[3], const int (&widths)[3])
{
    deviation measured;
    for (int i = 0; i < 3; ++i) {
        measured.set_value(i, heights[i]);
        measured.set_value(3 + i, widths[i]);
    }
    return measured;
}

void split_deviation(const deviation& measured, int (&heights)[3], int (&widths)[3])
{
    for (int i = 0; i < 3; ++i) {
        heights[i] = measured.get_value(i);
        widths[i] = measured.get_value(3 + i);
    }
}

} // namespace zel::ui
