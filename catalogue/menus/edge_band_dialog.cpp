// The edge-band dialog and its command.
#include "catalogue/menus/edge_band_dialog.h"

#include "catalogue/boards/board_info.h"
#include "catalogue/boards/board_panels.h"
#include "catalogue/boards/has_board_info.h"
#include "catalogue/carcass/carcass_parts.h"
#include "catalogue/extras/end_side.h"
#include "catalogue/interiors/module_side.h"
#include "catalogue/roofs/roof.h"
#include "modelbase/space/object_space.h"
#include "modelbase/translation_repository.h"
#include "modelbase/ui/command_guard.h"
#include "modelbase/ui/modal_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The faces in row order: front, back, top, bottom, left, right.
constexpr int faces[] = {100, 300, 200, 400, 500, 600};

// A getter and a setter bound to the object of one class.
template <class T>
bool bind(zel::object* o, std::function<zel::edge_band(int)>& getter, std::function<void(int, int)>& setter)
{
    // The cast also accepts classes derived from T and yields null for a null object, so a false
    // result simply lets the caller try the next class.
    auto* typed = dynamic_cast<T*>(o);
    if (!typed) {
        return false;
    }
    // Both lambdas hold the bare pointer and own nothing, so they may be called only while the
    // object lives.
    getter = [typed](int face) { return typed->get_edge_band(face); };
    setter = [typed](int face, int type) { typed->set_edge_band_type(face, type); };
    return true;
}

} // namespace

// Builds four fixed rows; set_object later fills and shows as many as the object needs. No object
// is bound yet, so the captions set here are the plain keys until set_object writes them again.
TfEditEdgeBand::TfEditEdgeBand(QWidget* owner) : QDialog(owner)
{
    setObjectName("fEditEdgeBand");
    setFont(QFont(QStringLiteral("Tahoma")));
    zel::ui::use_main_background(*this);
    lblObjectName = new QLabel(this);
    lblObjectName->setObjectName("lblObjectName");
    auto* rows = new QGridLayout;
    for (std::size_t i = 0; i < 4; ++i) {
        lblEB[i] = new QLabel(this);
        lblEB[i]->setObjectName(QStringLiteral("lblEB%1").arg(i + 1));
        cmbEB[i] = new QComboBox(this);
        cmbEB[i]->setObjectName(QStringLiteral("cmbEB%1").arg(i + 1));
        rows->addWidget(lblEB[i], static_cast<int>(i), 0);
        rows->addWidget(cmbEB[i], static_cast<int>(i), 1);
        QComboBox* box = cmbEB[i];
        // Qt emits activated for a user's choice and not for addItem or setCurrentIndex, so
        // filling the boxes in set_object writes nothing back to the object. The box is captured
        // so that one handler can tell the rows apart.
        zel::ui::connect_guarded(box, &QComboBox::activated, this, [this, box] { cmbEB3Change(box); });
    }
    rows->setColumnStretch(1, 1);
    sbOK = new QPushButton(this);
    sbOK->setObjectName("sbOK");
    sbCancel = new QPushButton(this);
    sbCancel->setObjectName("sbCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sbOK);
    buttons->addWidget(sbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblObjectName);
    layout->addLayout(rows);
    layout->addStretch();
    layout->addLayout(buttons);
    zel::ui::connect_guarded(sbOK, &QPushButton::clicked, this, [this] { sbOKClick(); });
    zel::ui::connect_guarded(sbCancel, &QPushButton::clicked, this, [this] { sbCancelClick(); });
    setWindowTitle(QString::fromStdString(text("UICM_EDGE_BANDING")));
    sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
    sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
}

TfEditEdgeBand::~TfEditEdgeBand() = default;

std::string TfEditEdgeBand::text(const std::string& key) const
{
    const zel::translation_repository* texts = m_object ? m_object->get_repository() : nullptr;
    return texts ? texts->get_string(key) : key;
}

void TfEditEdgeBand::set_object(zel::object* o)
{
    // Stored before the captions are set, because text() finds the repository through m_object.
    m_object = o;
    // Bands and both functions are dropped first: an object of none of the classes below must not
    // leave the setter of the previous one in place.
    m_bands.clear();
    m_getter = {};
    m_setter = {};
    if (o) {
        lblObjectName->setText(QString::fromStdString(o->get_display_name()));
        setWindowTitle(QString::fromStdString(text("UICM_EDGE_BANDING")));
        sbOK->setText(QString::fromStdString(text("UIGEN_OK")));
        sbCancel->setText(QString::fromStdString(text("UIGEN_CANCEL")));
    }
    // Stays true for an object without board info, so the band's own allowed types then decide
    // alone.
    bool special = true;
    if (const auto* holder = dynamic_cast<const has_board_info*>(o); holder && holder->get_board_info()) {
        special = holder->get_board_info()->allows_alu_and_profile();
    }
    // The chain stops at the first class that matches and its value is not used; without a match
    // both functions stay empty.
    bind<zel::end_side>(o, m_getter, m_setter) || bind<zel::module_side>(o, m_getter, m_setter) ||
        bind<zel::module_internal_side>(o, m_getter, m_setter) ||
        bind<zel::extended_roof>(o, m_getter, m_setter) || bind<zel::floor_panel>(o, m_getter, m_setter) ||
        bind<zel::shelf>(o, m_getter, m_setter) || bind<zel::pull_shelf>(o, m_getter, m_setter);
    if (m_getter) {
        for (int face : faces) {
            zel::edge_band band = m_getter(face);
            // A face with this type gets no row and the later ones move up. If faces 100 and 200
            // have bands and 300 does not, 200 stands in row 1, so a row number says nothing about
            // the face.
            if (band.get_type() != zel::edge_band::type_none_chosen) {
                m_bands.push_back(band);
            }
        }
    }
    const struct
    {
        const char* key;
        zel::edge_band::edge_band_type type;
        bool needs_special;
    } choices[] = {{"UICM_EDGE_BANDING_NONE", zel::edge_band::type_none, false},
                   {"UICM_EDGE_BANDING_ALU", zel::edge_band::type_alu, true},
                   {"UICM_EDGE_BANDING_PVC", zel::edge_band::type_pvc, false},
                   {"UICM_EDGE_BANDING_PROFILE", zel::edge_band::type_profile, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        const bool shown = i < m_bands.size();
        lblEB[i]->setVisible(shown);
        cmbEB[i]->setVisible(shown);
        // Cleared before the row is skipped, so a hidden row keeps no entries of an earlier
        // object.
        lblEB[i]->clear();
        cmbEB[i]->clear();
        if (!shown) {
            continue;
        }
        const zel::edge_band& band = m_bands[i];
        lblEB[i]->setText(QString::fromStdString(text(band.get_face_name())));
        for (const auto& choice : choices) {
            if (band.is_type_allowed(choice.type) && (special || !choice.needs_special)) {
                // The type travels as item data because left-out choices shift the index: with
                // only none and PVC offered, PVC is entry 1 here but entry 2 in the table.
                cmbEB[i]->addItem(QString::fromStdString(text(choice.key)), static_cast<int>(choice.type));
            }
        }
        // findData answers -1 when the current type is not among the entries; the box then shows
        // no selection and the object keeps its type.
        cmbEB[i]->setCurrentIndex(cmbEB[i]->findData(static_cast<int>(band.get_type())));
    }
}

void TfEditEdgeBand::cmbEB3Change(QComboBox* sender)
{
    for (std::size_t i = 0; i < 4 && i < m_bands.size(); ++i) {
        if (cmbEB[i] != sender) {
            continue;
        }
        const QVariant type = sender->currentData();
        // With no current entry the data is invalid, and nothing is written.
        if (type.isValid() && m_setter) {
            // The face comes from the band of the same row. m_bands itself is not updated and
            // keeps the types read by set_object.
            m_setter(m_bands[i].get_side(), type.toInt());
        }
        return;
    }
}

void TfEditEdgeBand::sbOKClick()
{
    done(result_ok);
}

void TfEditEdgeBand::sbCancelClick()
{
    done(result_cancel);
}

// Qt calls this for Escape and for closing the window, so both give the same result as the Cancel
// button.
void TfEditEdgeBand::reject()
{
    done(result_cancel);
}

namespace zel::menus {

namespace {

edge_band_dialog_runner& edge_band_runner_slot()
{
    static edge_band_dialog_runner runner;
    return runner;
}

} // namespace

edge_band_dialog_runner set_edge_band_dialog_runner(edge_band_dialog_runner runner)
{
    return std::exchange(edge_band_runner_slot(), std::move(runner));
}

void cm_edit_edge_band(QObject*, object* o)
{
    if (!o) {
        return;
    }
    object_space* space = o->get_object_space();
    TfEditEdgeBand dialog(QApplication::activeWindow());
    dialog.set_object(o);
    // An empty runner selects the modal dialog; an installed one receives the dialog with its rows
    // already filled.
    const int result = edge_band_runner_slot() ? edge_band_runner_slot()(dialog)
                                               : ui::exec_over(dialog, QApplication::activeWindow());
    if (!space) {
        return;
    }
    // The choices are already on the object here, so OK merely records them and another result has
    // to take them back.
    if (result == TfEditEdgeBand::result_ok) {
        space->request_undo(o);
    } else {
        space->request_revert(o);
    }
}

} // namespace zel::menus
