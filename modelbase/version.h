// Version of the modelbase library, compiled in.
#pragma once

const char* modelbase_version();
