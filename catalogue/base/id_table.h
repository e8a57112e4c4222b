// How the headers of type identifiers are built: each keeps one list of its
// identifiers, X(name) per identifier, from which come one constant per
// identifier (a char array whose text is the identifier's name, so that
// `return qrv_shelf;` and `factory[qrv_shelf]` read as they should) and the
// whole group as an array in list order. Saved designs and undo snapshots
// hold these texts and the registry finds a class only by the exact bytes:
// a value never changes.
#pragma once

#define ZEL_QRV_ID_CONSTANT(name) inline constexpr char name[] = #name;
#define ZEL_QRV_ID_ENTRY(name) name,
