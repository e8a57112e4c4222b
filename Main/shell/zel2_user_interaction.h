// The program's user interaction: the Qt one, with the program's own
// collection chooser.
#pragma once

#include "platform/ui/qt/qt_user_interaction.h"

class zel2_user_interaction : public platform::ui::qt_user_interaction
{
public:
    using qt_user_interaction::qt_user_interaction;
    ~zel2_user_interaction() override;

    std::optional<std::size_t> choose_collection(const platform::ui::list_choice& choice) override;
};
