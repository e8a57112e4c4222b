// The door-system start panel and the door model's measuring functions.
#include "catalogue/frames/doors_start_panel.h"

#include "catalogue/data/col_repos.h"
#include "catalogue/data/collection_holder.h"
#include "catalogue/doors/door_factory.h"
#include "catalogue/doors/door_placement_strategy.h"
#include "catalogue/doors/doors_info.h"
#include "catalogue/doors/system_builder2.h"
#include "modelbase/debug.h"
#include "modelbase/p_interface.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "util/zel_exception.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace zel::doors {

namespace {

std::function<void(p_interface&)>& measuring_starter()
{
    static std::function<void(p_interface&)> starter;
    return starter;
}

} // namespace

void set_track_count(int index)
{
    if (index < 0 || index > 2) {
        return;
    }
    system_builder2* builder = get_system_builder();
    builder->set_parameter(0, index + 1);
    builder->set_placement_strategy(create_placement_strategy("door_strategy" + std::to_string(index + 1)));
}

void start_system_measuring(p_interface& host)
{
    if (!measuring_starter()) {
        ZEL_THROW_MSG("the door measuring tool is not available");
    }
    measuring_starter()(host);
}

void set_system_measuring_starter(std::function<void(p_interface&)> starter)
{
    measuring_starter() = std::move(starter);
}

} // namespace zel::doors

namespace {

QString panel_text(const std::string& key)
{
    return QString::fromStdString(catalogue_translations.get_string(key));
}

// The measuring button's picture: two sliding doors in their opening, a
// measuring arrow over them.
QIcon measure_glyph()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 70, 70), 2));
    p.drawRect(6, 14, 36, 30);
    p.setBrush(QColor(170, 200, 225));
    p.drawRect(9, 17, 17, 24);
    p.setBrush(QColor(200, 220, 240));
    p.drawRect(22, 17, 17, 24);
    p.setPen(QPen(QColor(200, 40, 40), 2));
    p.drawLine(6, 6, 42, 6);
    p.drawLine(6, 2, 6, 10);
    p.drawLine(42, 2, 42, 10);
    return QIcon(picture);
}

} // namespace

TfrDoors::TfrDoors(QWidget* parent)
    : QFrame(parent), sbDoorMeasure(new QToolButton(this)), LabelRails(new QLabel(this)),
      lSlidingDoor(new QLabel(this)), lblDoorType(new QLabel(this)), cbNumberRails(new QComboBox(this)),
      cmbDoorType(new QComboBox(this))
{
    setObjectName("frDoors1");
    resize(270, 121);
    sbDoorMeasure->setObjectName("sbDoorMeasure");
    sbDoorMeasure->setAutoRaise(true);
    sbDoorMeasure->setGeometry(8, 4, 56, 56);
    sbDoorMeasure->setIcon(measure_glyph());
    sbDoorMeasure->setIconSize(QSize(48, 48));
    lSlidingDoor->setObjectName("lSlidingDoor");
    lSlidingDoor->setWordWrap(true);
    lSlidingDoor->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lSlidingDoor->setGeometry(0, 62, 72, 56);
    lblDoorType->setObjectName("lblDoorType");
    lblDoorType->setWordWrap(true);
    lblDoorType->setGeometry(76, 4, 186, 18);
    cmbDoorType->setObjectName("cmbDoorType");
    cmbDoorType->setGeometry(76, 24, 186, 24);
    cmbDoorType->addItems({"_Rollend", "_Hangend"});
    LabelRails->setObjectName("LabelRails");
    LabelRails->setWordWrap(true);
    LabelRails->setGeometry(76, 52, 186, 18);
    cbNumberRails->setObjectName("cbNumberRails");
    cbNumberRails->setGeometry(76, 72, 186, 24);
    cbNumberRails->addItems({"1", "2", "3"});
    zel::ui::connect_guarded(sbDoorMeasure, &QToolButton::clicked, this, [this] { sbDoorMeasureClick(); });
    zel::ui::connect_guarded(cmbDoorType, &QComboBox::activated, this, [this] { cmbDoorTypeChange(); });
    zel::ui::connect_guarded(cbNumberRails, &QComboBox::activated, this, [this] { cbNumberRailsChange(); });
    // Nothing is offered until a frame gives the door types.
    cmbDoorType->clear();
    cbNumberRails->clear();
    update_measure_button();
}

TfrDoors::~TfrDoors() = default;

void TfrDoors::set_door_types(const std::vector<door_type>& types)
{
    m_door_types = types;
    fill_door_types();
}

void TfrDoors::translate()
{
    LabelRails->setText(panel_text("UITAB_RAILS"));
    lblDoorType->setText(panel_text("PRN_SYSTEM_TYPE"));
    lSlidingDoor->setText(panel_text("UITAB_DOORS"));
    sbDoorMeasure->setToolTip(panel_text("UITAB_DOORS"));
    fill_rails();
    fill_door_types();
}

void TfrDoors::set_factory(zel::doors::door_factory* factory)
{
    m_factory = factory;
    m_line_descriptor = factory ? zel::doors::find_doors_info(factory->get_info_name()) : nullptr;
    if (factory && !m_line_descriptor) {
        get_debug().log(DEBUG_ERROR, "door type " + factory->get_name() + ": no line " + factory->get_info_name() +
                                         "; measuring is not offered");
    }
    fill_rails();
}

void TfrDoors::fill_door_types()
{
    cmbDoorType->clear();
    if (m_door_types.empty()) {
        m_factory = nullptr;
        m_line_descriptor = nullptr;
        fill_rails();
        return;
    }
    for (const door_type& type : m_door_types) {
        cmbDoorType->addItem(panel_text(type.first));
    }
    cmbDoorType->setCurrentIndex(0);
    set_factory(m_door_types.front().second);
}

void TfrDoors::fill_rails()
{
    cbNumberRails->clear();
    m_rail_counts.clear();
    if (m_line_descriptor) {
        const int least = m_line_descriptor->get_min_track_count();
        const int most = m_line_descriptor->get_max_track_count();
        const struct
        {
            int count;
            const char* key;
        } items[] = {{1, "UITAB_SINGLE_RAILS"}, {2, "UITAB_DOUBLE_RAILS"}, {3, "UITAB_TRIPLE_RAILS"}};
        for (const auto& item : items) {
            if (least <= item.count && most > item.count - 1) {
                cbNumberRails->addItem(panel_text(item.key));
                m_rail_counts.push_back(item.count);
            }
        }
        int chosen = 0;
        for (std::size_t i = 0; i < m_rail_counts.size(); ++i) {
            if (m_rail_counts[i] == m_line_descriptor->get_default_track_count()) {
                chosen = static_cast<int>(i);
            }
        }
        if (!m_rail_counts.empty()) {
            cbNumberRails->setCurrentIndex(chosen);
        }
    }
    update_measure_button();
}

void TfrDoors::update_measure_button()
{
    const int rails = cbNumberRails->currentIndex();
    sbDoorMeasure->setEnabled(m_factory && rails >= 0 && rails < static_cast<int>(m_rail_counts.size()));
}

void TfrDoors::cbNumberRailsChange()
{
    const int rails = cbNumberRails->currentIndex();
    if (rails < 0 || rails >= static_cast<int>(m_rail_counts.size())) {
        update_measure_button();
        return;
    }
    zel::doors::set_track_count(m_rail_counts[static_cast<std::size_t>(rails)] - 1);
}

void TfrDoors::sbDoorMeasureClick()
{
    const int rails = cbNumberRails->currentIndex();
    if (!m_factory || rails < 0 || rails >= static_cast<int>(m_rail_counts.size())) {
        update_measure_button();
        ZEL_THROW_MSG("no door type or number of rails is chosen");
    }
    zel::p_interface* host = current_host();
    zel::object_space* space = host ? host->get_object_space() : nullptr;
    if (!space) {
        ZEL_THROW_MSG("no design is open");
    }
    zel::doors::system_builder2* builder = zel::doors::get_system_builder();
    builder->reset_measurement();
    zel::doors::set_track_count(m_rail_counts[static_cast<std::size_t>(rails)] - 1);
    builder->set_factory(m_factory);
    builder->set_uniform_height(space->get_height());
    builder->set_parameter(1, -1);
    zel::doors::start_system_measuring(*host);
}

void TfrDoors::cmbDoorTypeChange()
{
    const int index = cmbDoorType->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_door_types.size())) {
        set_factory(m_door_types[static_cast<std::size_t>(index)].second);
    }
}
