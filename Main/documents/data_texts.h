// The data texts that the plug-in asks for by key: keys beginning with
// "DATA" are filled from the current design's order, its customer and the
// dealer data; every other key is translated. Also the application's help
// file for the current language, and a comparison of texts without regard
// to letter case.
#pragma once

#include <string>

class cls_global;

std::string get_data_text(const cls_global& global, const std::string& key);
// The help file prefix, the current language's code and ".html".
std::string get_help_file(const cls_global& global);
// 0 when the texts are equal without regard to letter case (ISO-8859-1 and
// UTF-8 letters of Latin-1 included); negative or positive as the first
// comes before or after the second.
int same_text_ignoring_case(const std::string& a, const std::string& b);
