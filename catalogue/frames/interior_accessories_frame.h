// The accessories frames: one button that opens the accessories dialog on
// the first accessory of the frame's category (TfrCatInteriorAccessories on
// the interior accessories, TfrCatDoorAccessories on the door accessories).
#pragma once

#include "catalogue/frames/catalogue_frame.h"

#include <string>

class TfrCatInteriorAccessories : public catalogue_frame
{
public:
    explicit TfrCatInteriorAccessories(const char* name, QWidget* parent = nullptr);
    ~TfrCatInteriorAccessories() override;

    void translate() override;
    void sbAccessoriesClick();

    QToolButton* sbAccessories;

protected:
    TfrCatInteriorAccessories(const char* name, std::string category, QWidget* parent);

private:
    std::string m_category;
};

class TfrCatDoorAccessories : public TfrCatInteriorAccessories
{
public:
    explicit TfrCatDoorAccessories(const char* name, QWidget* parent = nullptr);
};
