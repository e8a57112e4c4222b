// The wall deviations frame of the door-system measuring wizard.
#include "catalogue/dialogs/deviations_frame.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/feedback.h"
#include "catalogue/dialogs/position_frames.h"
#include "catalogue/doors/assembly/system_builder2.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/field_events.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/qt_colors.h"
#include "modelbase/ui_constants.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TfrDeviations::TfrDeviations(QWidget* parent) : QWidget(parent)
{
    setObjectName("frDeviations");
    m_fields = zel::ui::make_deviation_fields(this, "gbDeviations");
    gbDeviations = m_fields.box;
    gbDeviations->setGeometry(0, 0, 325, 190);
    eDevHeightL = m_fields.heights[0];
    eDevHeightC = m_fields.heights[1];
    eDevHeightR = m_fields.heights[2];
    eDevWidthT = m_fields.widths[0];
    eDevWidthC = m_fields.widths[1];
    eDevWidthB = m_fields.widths[2];
    // The pictures: a height arrow beside the heights, a width arrow beside the widths.
    imgHeights = zel::ui::make_form_label(gbDeviations, "imgHeights", 84, 22, 40, QString::fromUtf8("\u2195"));
    imgWidths = zel::ui::make_form_label(gbDeviations, "imgWidths", 100, 74, 24, QString::fromUtf8("\u2194"));
    lblFinalMeasurement = zel::ui::make_form_label(gbDeviations, "lblFinalMeasurement", 8, 130, 300);
    lblFinalHeight = zel::ui::make_form_label(gbDeviations, "lblFinalHeight", 8, 156, 70);
    lblFinalWidth = zel::ui::make_form_label(gbDeviations, "lblFinalWidth", 166, 156, 70);
    eFinalHeight = new QLineEdit(gbDeviations);
    eFinalHeight->setObjectName("eFinalHeight");
    eFinalHeight->setGeometry(80, 156, 70, 22);
    eFinalWidth = new QLineEdit(gbDeviations);
    eFinalWidth->setObjectName("eFinalWidth");
    eFinalWidth->setGeometry(240, 156, 70, 22);
    for (QLineEdit* final_edit : {eFinalHeight, eFinalWidth}) {
        final_edit->setEnabled(false);
        final_edit->setFocusPolicy(Qt::NoFocus);
        QPalette palette = final_edit->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base, zel::ui::to_qcolor(UI::clMainBackground));
        palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        final_edit->setPalette(palette);
    }
    setFixedSize(325, 190);

    int* targets[] = {&m_heights[0], &m_heights[1], &m_heights[2], &m_widths[0], &m_widths[1], &m_widths[2]};
    const auto fields = m_fields.all();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        m_bindings.emplace_back(new util::member_wrapper(fields[i], targets[i]));
        fields[i]->installEventFilter(this);
    }
    m_bindings.emplace_back(new util::member_wrapper(eFinalHeight, &m_final_height));
    m_bindings.emplace_back(new util::member_wrapper(eFinalWidth, &m_final_width));
}

TfrDeviations::~TfrDeviations() = default;

bool TfrDeviations::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<QLineEdit*>(watched)) {
        zel::ui::dispatch_field_event(*event, "wall deviations", {{}, [this] { editExit(); }, {}});
    }
    return QWidget::eventFilter(watched, event);
}

zel::deviation TfrDeviations::get_deviation() const
{
    return zel::ui::deviation_of(m_heights, m_widths);
}

void TfrDeviations::clamp_heights()
{
    const zel::object_space* space = zel::ui::frame_host_space();
    if (!space) {
        return;
    }
    for (int& h : m_heights) {
        h = std::min(h, space->get_height());
    }
}

void TfrDeviations::compute_finals()
{
    if (m_calculator) {
        const zel::deviation measured = get_deviation();
        m_final_height = m_calculator->largest_height(measured);
        m_final_width = m_calculator->largest_width(measured);
    }
}

void TfrDeviations::show(const zel::deviation& measured)
{
    zel::ui::split_deviation(measured, m_heights, m_widths);
    // The final measurements follow the reduced heights, as after typing: a
    // final height above the room is never shown.
    clamp_heights();
    compute_finals();
    util::update_controls(this);
    if (on_change) {
        on_change(*this, get_deviation());
    }
}

void TfrDeviations::editExit()
{
    util::update_members(this);
    // A refused text stays in its field, marked; the others show what they hold.
    const auto show_taken = [this] {
        for (const auto& binding : m_bindings) {
            std::string message;
            if (binding->error(message) == util::member_wrapper::ok) {
                binding->update_control();
            }
        }
    };
    show_taken();
    if (on_change) {
        on_change(*this, get_deviation());
    }
    compute_finals();
    show_taken();
}

void TfrDeviations::set_ranges(int room_height, int opening_length)
{
    m_opening_length = opening_length;
    const int lowest = std::min(TfrBlendeHeight::min_frame_height, room_height);
    for (std::size_t i = 0; i < 6 && i < m_bindings.size(); ++i) {
        if (i < 3) {
            m_bindings[i]->set_range(lowest, room_height);
        } else {
            m_bindings[i]->set_range(std::max(0, opening_length - width_tolerance), opening_length + width_tolerance);
        }
    }
    if (m_range_line) {
        const QString note = QString::fromStdString(catalogue_text_with(
            "ERR_OPENING_WIDTHS", {whole_mm_text(opening_length), whole_mm_text(width_tolerance)}));
        for (QLineEdit* width : {eDevWidthT, eDevWidthC, eDevWidthB}) {
            m_range_line->set_note(width, note);
        }
    }
}

void TfrDeviations::watch_ranges(zel::ui::range_line& line)
{
    m_range_line = &line;
    const char* keys[] = {"UIRMF_HEIGHT_LEFT", "UIRMF_HEIGHT_CENTRE", "UIRMF_HEIGHT_RIGHT",
                          "UIRMF_WIDTH_TOP",   "UIRMF_WIDTH_CENTRE",  "UIRMF_WIDTH_BOTTOM"};
    for (std::size_t i = 0; i < 6 && i < m_bindings.size(); ++i) {
        line.watch(*m_bindings[i], QString::fromStdString(catalogue_translations.get_string(keys[i])));
    }
    if (m_bindings[0]->has_range()) {
        set_ranges(m_bindings[0]->high(), m_opening_length);
    }
}

void TfrDeviations::translate()
{
    auto t = [](const char* key) { return QString::fromStdString(catalogue_translations.get_string(key)); };
    gbDeviations->setTitle(t("UIRMF_DEVIATIONS"));
    lblFinalMeasurement->setText(t("UIRMF_FINALMEASUREMENT"));
    lblFinalHeight->setText(t("GT_HEIGHT"));
    lblFinalWidth->setText(t("GT_WIDTH"));
}
