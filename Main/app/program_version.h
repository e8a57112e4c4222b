// Version of the program ZEL2, compiled in.
#pragma once

const char* zel2_version();
