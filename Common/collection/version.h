// Version of the zelcollection library, compiled in.
#pragma once

const char* zelcollection_version();
