// Version of the modelbase_ui library, compiled in.
#pragma once

const char* modelbase_ui_version();
