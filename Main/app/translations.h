// Filling the program's translation repository from the application database.
#pragma once

class TdmZEL;
namespace zel {
class translation_repository;
}

// Adds one entry per row of the translations table. When the database cannot
// be read, shows "Unable to initialize translation repository, exiting
// program." (caption "ZEL2"), logs the cause and answers false; entries added
// before the failure stay.
bool load_translation_repository(TdmZEL& database, zel::translation_repository& translations);
