// The bed frames: TfrCatTovan, TfrCatKestrin, TfrCatUlmora, TfrCatFenn and
// TfrCatMirel, one family on bed_catalogue_frame. Each has one bed button
// that hands a new bed of its line to the collection's interior placing tool
// (two clicks: the first fixes the position, the second the size; no repeat),
// a hidden options sheet and one colour row (the interior decors) whose
// swatches arm the colouring tool. The Fenn button opens the leg-type menu
// pmLegType; only its items make a bed, of square (0) or round (1) legs.
//
// The catalogue window builds the frames; no subcollection offers them, so
// beds reach a design from design files and through these frames' placing
// path. The bed buttons show glyphs, their hints the line's bed; the Fenn
// menu items name the leg types in the catalogue's language.
#pragma once

#include "catalogue/frames/catalogue_frame.h"

class QAction;

namespace platform::ui {
class tab_control;
}

namespace zel {
class stepped_bed;
}

class bed_catalogue_frame : public catalogue_frame
{
public:
    // The button's hint, the sheets' captions, the colour row's group.
    void translate() override;
    // The bed button released.
    void init_gui() override;

    // The bed button's handler: a new bed to the placing tool (Fenn: the menu).
    virtual void bed_click(QObject* sender);
    // The row's colour handler (the family's standard one).
    void sbColorClick() { color_click(board_colors); }
    void lbColorGroupClick() { lbColorGroupSelect(board_colors); }

    // The row of the bed button as the frame hands its product over.
    const product_control& bed_product() const { return m_product; }

    QToolButton* bed_button = nullptr;
    platform::ui::tab_control* pcCabParts = nullptr;
    QWidget* tsOptions = nullptr;
    QWidget* pnlAccessories = nullptr;
    QWidget* tsColors = nullptr;
    color_row board_colors;

protected:
    // The frame with its bed button (name, width in pixels, glyph), the
    // line's name for the button's hint and the bed its line makes.
    bed_catalogue_frame(const char* name, QWidget* parent, const char* button_name, int button_width,
                        const char* glyph, const char* line_name, std::function<zel::stepped_bed*()> make_bed);
    // Hands the product (made by make) to the interior placing tool.
    void place_bed(const std::function<zel::object*()>& make, QObject* sender);

private:
    const char* m_line_name;
    product_control m_product;
};

class TfrCatTovan : public bed_catalogue_frame
{
public:
    explicit TfrCatTovan(const char* name, QWidget* parent = nullptr);
    void sbBedTovanClick(QObject* sender) { bed_click(sender); }
    QToolButton* sbBedTovan;
};

class TfrCatKestrin : public bed_catalogue_frame
{
public:
    explicit TfrCatKestrin(const char* name, QWidget* parent = nullptr);
    void sbBedKestrinClick(QObject* sender) { bed_click(sender); }
    QToolButton* sbBedKestrin;
};

class TfrCatUlmora : public bed_catalogue_frame
{
public:
    explicit TfrCatUlmora(const char* name, QWidget* parent = nullptr);
    void sbBedUlmoraClick(QObject* sender) { bed_click(sender); }
    QToolButton* sbBedUlmora;
};

class TfrCatMirel : public bed_catalogue_frame
{
public:
    explicit TfrCatMirel(const char* name, QWidget* parent = nullptr);
    void sbBedMirelClick(QObject* sender) { bed_click(sender); }
    QToolButton* sbBedMirel;
};

class TfrCatFenn : public bed_catalogue_frame
{
public:
    explicit TfrCatFenn(const char* name, QWidget* parent = nullptr);

    // Also the menu items: the leg types' names.
    void translate() override;
    // Creates nothing: pops pmLegType up at the button's top-left corner.
    void bed_click(QObject* sender) override;
    void sbBedFennClick(QObject* sender) { bed_click(sender); }
    // A Fenn bed of square (0) or round (1) legs to the placing tool.
    void miSquareLegsClick(QObject* sender);
    void miRoundLegsClick(QObject* sender);

    QToolButton* sbBedFenn;
    QMenu* pmLegType;
    QAction* miSquareLegs;
    QAction* miRoundLegs;

private:
    void leg_type_click(QObject* sender, int leg_type);
};
