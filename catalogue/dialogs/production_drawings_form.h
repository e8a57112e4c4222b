// TfProductionDrawings: saves the production drawings of the design's sloped
// doors (the production variant and the glass order variant) through the
// production-drawing export, and shows the export's progress lines. Each Save
// starts with an empty list; the dialog stays open. Without "sloped doors"
// ticked the variants are greyed out and Save makes no drawing.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace zel {
class translation_repository;
}

// Saves the wanted variants (to the save location, empty for the export's
// own choice), appending one line per step to the progress lines; false when
// it failed (it has told the user why).
using production_drawing_export = std::function<bool(bool production_variant, bool glass_order_variant,
                                                     const std::string& save_location,
                                                     std::vector<std::string>& progress)>;
// The installed export; empty until the order drawings provide it.
production_drawing_export& get_production_drawing_export();

class TfProductionDrawings : public QDialog
{
public:
    TfProductionDrawings(QWidget* owner, const zel::translation_repository* repository);
    ~TfProductionDrawings() override;

    void btnSaveDrawingsClick();
    // Enables the variant boxes while "sloped doors" is ticked; their ticks stay.
    void cbSlopedDoorsClick();
    void sbCancel1Click();

private:
    std::string text(const char* key) const;

    const zel::translation_repository* m_repository;
    QGroupBox* gbDrawingSelection;
    QCheckBox* cbSlopedDoors;
    QCheckBox* cbProductionVariant;
    QCheckBox* cbGlassOrderVariant;
    QPlainTextEdit* memProgress;
    QPushButton* btnSaveDrawings;
    QPushButton* sbCancel1;
};
