// The distance dialog: layout, texts, applying typed distances, OK and Cancel.
#include "modelbase/ui/edit_distance_form.h"

#include "modelbase/geometry_helpers.h"
#include "modelbase/objects/sized_object.h"
#include "modelbase/space/object_space.h"
#include "modelbase/space/wall.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/member_wrapper.h"
#include "modelbase/ui/modal_dialog.h"
#include "platform/ui/user_interaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

TFormEditDistance::TFormEditDistance(QWidget* owner, zel::translation_repository* repository)
    : QDialog(nullptr), m_repository(repository), m_owner(owner)
{
    setObjectName("FormEditDistance");
    zel::ui::use_main_background(*this);

    lblDistance = new QLabel(this);
    lblDistance->setObjectName("lblDistance");
    eDistance = new QLineEdit(this);
    eDistance->setObjectName("eDistance");
    eDistance->setAlignment(Qt::AlignRight);
    lblDistance->setBuddy(eDistance);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    // Enter applies the typed distance and keeps the dialog open.
    for (QPushButton* button : {sbOK, sbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* value_row = new QHBoxLayout;
    value_row->addWidget(lblDistance);
    value_row->addWidget(eDistance);
    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    button_row->addWidget(sbOK);
    button_row->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(value_row);
    layout->addLayout(button_row);

    setWindowTitle(QString::fromStdString(text("UIEDF_TITLE")));
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_OBJECT")));
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));

    m_bindings.emplace_back(new util::member_wrapper(eDistance, &m_distance));
    connect(eDistance, &QLineEdit::returnPressed, this, [this] { apply(); });
    connect(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    connect(sbCancel, &QPushButton::clicked, this, [this] { reject(); });
    measure();
}

TFormEditDistance::~TFormEditDistance() = default;

std::string TFormEditDistance::text(const char* key) const
{
    return m_repository ? m_repository->get_string(key) : std::string(key);
}

void TFormEditDistance::set_main_object(zel::sized_object* o)
{
    m_main = o;
    if (o) {
        m_start_position = o->get_position();
    }
    measure();
}

void TFormEditDistance::set_target_wall(zel::wall* w)
{
    m_target_wall = w;
    m_target_object = nullptr;
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_WALL")));
    measure();
}

void TFormEditDistance::set_target_object(zel::sized_object* o)
{
    m_target_object = o;
    m_target_wall = nullptr;
    lblDistance->setText(QString::fromStdString(text("UIEDF_TO_OBJECT")));
    measure();
}

void TFormEditDistance::measure()
{
    m_measured.reset();
    if (m_main && m_target_wall) {
        m_measured = zel::measure_distance(*m_main, *m_target_wall);
    } else if (m_main && m_target_object) {
        m_measured = zel::measure_distance(*m_main, *m_target_object);
    }
    eDistance->setEnabled(m_measured.has_value());
    if (!m_measured) {
        m_distance = 0;
        eDistance->clear();
        return;
    }
    const double limit = INT_MAX - 10;
    m_distance = to_mm(static_cast<int>(std::lround(std::clamp(m_measured->distance, -limit, limit))));
    util::update_controls(this);
}

void TFormEditDistance::apply()
{
    // Only a typed distance moves the object: the one shown is rounded.
    if (!m_measured || !eDistance->isModified()) {
        return;
    }
    util::member_wrapper* binding = m_bindings.front().get();
    binding->update_member();
    std::string message;
    switch (binding->get_result(message)) {
    case util::member_wrapper::ok:
        m_main->set_position(zel::position_at_distance(*m_main, *m_measured, m_distance));
        break;
    case util::member_wrapper::not_an_integer:
        platform::ui::tell(platform::ui::current_user_interaction(), "", message + text("ERR_STRTOINT"));
        break;
    default:
        platform::ui::tell(platform::ui::current_user_interaction(), "", text("ERR_NEGATIVEMEASURE"));
        break;
    }
    measure();
    refresh_views();
}

void TFormEditDistance::refresh_views()
{
    if (zel::object_space* space = m_main ? m_main->get_object_space() : nullptr) {
        space->trigger_OnChanged(m_main);
    }
}

void TFormEditDistance::sbOKClick()
{
    apply();
    done(result_ok);
}

void TFormEditDistance::reject()
{
    if (m_main && m_main->get_position() != m_start_position) {
        m_main->set_position(m_start_position);
        measure();
        refresh_views();
    }
    done(result_cancel);
}

int TFormEditDistance::ShowModal()
{
    return zel::ui::exec_over(*this, m_owner);
}

void TFormEditDistance::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Over the main window beside the click that chose the target, clear of the point.
    zel::ui::place_beside_press(*this, m_owner);
    eDistance->setFocus();
    eDistance->selectAll();
}

refcount_ptr<TFormEditDistance> create_edit_distance_form(QWidget* owner,
                                                          zel::translation_repository* repository)
{
    return refcount_ptr<TFormEditDistance>(new TFormEditDistance(owner, repository));
}
