// Key function and base answers of col_interface.
#include "Common/collection/col_interface.h"

#include "modelbase/eo/eo_catalogue.h"

// Being the first virtual function that is neither pure nor inline, it places the class's type
// information in this library.
col_interface::~col_interface() = default;

int col_interface::get_about_text_count()
{
    return 0;
}

// With a count of 0 and lines numbered from 1, no line number is valid here.
std::string col_interface::get_about_text(int)
{
    return {};
}

interface_extension* col_interface::get_extension(std::string)
{
    // find_extension casts this null to null, so its callers see an absent extension.
    return nullptr;
}

std::map<std::string, interface_extension*> col_interface::get_extensions()
{
    return {};
}

void col_interface::on_design_changed() {}

void col_interface::handle_message(const std::string&) {}

refcount_ptr<zel::eoo_object_category> col_interface::get_extra_object_root()
{
    return {};
}
