// TfEditEdgeBand: the edge bands of one board-like object (a module side, an
// internal side, a shelf, a pull-out shelf, an end side, an extended roof or
// a floor panel), one row per face the object has, at most four: the face's
// name and a choice of the banding types its band allows (aluminium and
// profile only where the object's board allows them). Each choice is written
// to the object at once; the command that opens the dialog keeps the result
// (OK) or reverts the design (Cancel).
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

#include "catalogue/base/edge_band.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zel {
class object;
}

class TfEditEdgeBand : public QDialog
{
public:
    static constexpr int result_ok = 1;
    static constexpr int result_cancel = 2;

    explicit TfEditEdgeBand(QWidget* owner);
    ~TfEditEdgeBand() override;

    // Binds the object (not owned) and shows its faces' rows; an object of
    // none of the board classes gets no rows.
    void set_object(zel::object* o);

    // The row's combo box took a choice.
    void cmbEB3Change(QComboBox* sender);
    void sbOKClick();
    void sbCancelClick();
    void reject() override;

    // The faces shown, in row order.
    const std::vector<zel::edge_band>& get_bands() const { return m_bands; }

    QLabel* lblObjectName;
    std::array<QLabel*, 4> lblEB;
    std::array<QComboBox*, 4> cmbEB;
    QPushButton* sbOK;
    QPushButton* sbCancel;

private:
    std::string text(const std::string& key) const;

    zel::object* m_object = nullptr;
    std::vector<zel::edge_band> m_bands;
    std::function<zel::edge_band(int)> m_getter;
    std::function<void(int, int)> m_setter;
};

namespace zel::menus {

// How the command shows the dialog: modally over the application by default;
// tests put a script in its place that makes the choices and answers the
// modal result. Answers the one it replaces; empty brings the default back.
using edge_band_dialog_runner = std::function<int(TfEditEdgeBand&)>;
edge_band_dialog_runner set_edge_band_dialog_runner(edge_band_dialog_runner runner);

// "UICM_EDGE_BANDING": opens TfEditEdgeBand on the object; OK takes an undo
// step on it, any other result reverts the design to the last one.
void cm_edit_edge_band(QObject* sender, object* o);

} // namespace zel::menus
