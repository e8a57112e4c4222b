// The collection chooser of the program.
#include "Main/shell/zel2_user_interaction.h"

#include "Main/dialogs/TfSelectCollection.h"

// Replaces the Qt interaction's way of choosing a collection with the TfSelectCollection dialog,
// filled from the items of the request.
zel2_user_interaction::~zel2_user_interaction() = default;

std::optional<std::size_t> zel2_user_interaction::choose_collection(const platform::ui::list_choice& choice)
{
    TfSelectCollection chooser(parent_window(), choice.items);
    return chooser.choose();
}
