// ext_qrv_cmdline: the catalogue's options of the program's command line
// ("-col" name value): "-proddrw" "sloped_door" and "-proddrw" "sloped_glass"
// generate the sloped-door production drawings or their glass-order variant of
// the design the command line opens, "-drwsaveloc" names the folder the
// drawings are saved into. A folder named with a ".." step, one that is
// missing, is not a folder, lies outside the places the program may write
// to, or takes no file, an unknown parameter name, an unknown
// kind of drawing, a drawing asked for without a folder and a failed
// generation are each told to the user (logged in a batch run) and answered
// with false, so that the run ends with a failure status.
#pragma once

#include "Common/collection/extensions.h"

#include <filesystem>
#include <functional>
#include <vector>

// Generates the wanted kinds of production drawings of the current design into
// the folder; false when it failed (it has told the user why).
using production_drawing_command =
    std::function<bool(bool sloped_door, bool sloped_glass, const std::filesystem::path& folder)>;

// Why a folder named on the command line cannot take the drawings.
enum class drawing_folder_problem
{
    none,
    parent_step, // named with a ".." step
    missing,
    not_a_folder,
    not_allowed, // outside the program's writable root and the user's home folder
    not_writable,
};

// The folder's problem, checked in the order of the enumeration.
drawing_folder_problem check_drawing_folder(const std::filesystem::path& folder);

class ext_qrv_cmdline : public ext_collection_cmdline
{
public:
    ext_qrv_cmdline();
    ~ext_qrv_cmdline() override;

    // Reads the pairs in order (exact, case-sensitive names and values; a later
    // "-drwsaveloc" replaces an earlier one; another name is refused),
    // checks them, logs "generating production drawings." and generates the
    // drawings asked for. True when everything asked for was done.
    bool handle_arguments(std::vector<std::pair<std::string, std::string>> arguments) override;

    // The generator of the production drawings; none before the drawings are
    // built, and a run that asks for drawings then fails with a message.
    void set_generator(production_drawing_command generator) { m_generator = std::move(generator); }

private:
    production_drawing_command m_generator;
};
