// Section and key names of the settings file ZEL2.ini.
#pragma once

namespace settings_keys {

// Supplies the texts by which settings are found in ZEL2.ini, as constants shared by the code that
// reads and the code that writes them. The quoted text is what ties the program to files already
// on disk: an identifier can be renamed freely, but after a change to its text a value stored
// under the old one is no longer found. As inline constexpr variables they can be included in
// several sources and still have one definition.
inline constexpr const char* debug = "Debug";
inline constexpr const char* display = "Display";
inline constexpr const char* preferences = "Preferences";

inline constexpr const char* show_splash_screen = "ShowSplashScreen";
inline constexpr const char* specular_highlights = "SpecularHighlights";
inline constexpr const char* draw_contours = "DrawContours";
inline constexpr const char* show_submenu = "ShowSubmenu";
inline constexpr const char* show_confirmations = "ShowConfirmations";

inline constexpr const char* disable_hwa = "DisableHWA";
inline constexpr const char* shader_options = "ShaderOptions";
inline constexpr const char* shaders_only = "ShadersOnly";
inline constexpr const char* shader_cleanup_fix = "ShaderCleanupFix";
inline constexpr const char* shadows_on = "ShadowsOn";
inline constexpr const char* ruler_size = "RulerSize";
inline constexpr const char* room_selector_wall_width = "RoomSelectorWallWidth";
inline constexpr const char* start_monitor = "StartMonitor";

inline constexpr const char* language = "Language";
inline constexpr const char* order_db_path = "OrderDbPath";
inline constexpr const char* order_path = "OrderPath";

// Keys of the section named after the active collection's id.
inline constexpr const char* last_used_path = "LastUsedPath";
// Since the section is the collection's id, the same key can stand once per collection: ids A and
// B give [A] and [B], each with its own value.
inline constexpr const char* last_used_path_cam_settings = "LastUsedPathCamSettings";
inline constexpr const char* jpg_image_width = "JpgImageWidth";
inline constexpr const char* jpg_image_height = "JpgImageHeight";
inline constexpr const char* dealer_code = "DealerCode";
inline constexpr const char* dealer_address = "DealerAddress";
inline constexpr const char* dealer_postcode = "DealerPostcode";
inline constexpr const char* dealer_country = "DealerCountry";
inline constexpr const char* dealer_telephone = "DealerTelephone";
inline constexpr const char* dealer_fax = "DealerFax";
inline constexpr const char* dealer_email = "DealerEmail";
inline constexpr const char* dealer_website = "DealerWebsite";

} // namespace settings_keys
