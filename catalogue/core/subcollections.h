// The seven subcollections of the catalogue, one tab page of the program each.
// Each takes its key and the catalogue translations and sits on its catalogue
// layer; their catalogue frames and categories come with their product lines.
#pragma once

#include "Common/collection/subcollection.h"

#include <string>

// The interiors.
class subcollection_interiors : public subcollection
{
public:
    subcollection_interiors(std::string key, zel::translation_repository* translations);
    ~subcollection_interiors() override;
};

// The sliding doors.
class subcollection_doors : public subcollection
{
public:
    subcollection_doors(std::string key, zel::translation_repository* translations);
    ~subcollection_doors() override;
};

// The hinged doors.
class subcollection_turningdoors : public subcollection
{
public:
    subcollection_turningdoors(std::string key, zel::translation_repository* translations);
    ~subcollection_turningdoors() override;
};

// The Brekko line.
class subcollection_brekko : public subcollection
{
public:
    subcollection_brekko(std::string key, zel::translation_repository* translations);
    ~subcollection_brekko() override;
};

// The Velmo line.
class subcollection_velmo : public subcollection
{
public:
    subcollection_velmo(std::string key, zel::translation_repository* translations);
    ~subcollection_velmo() override;
};

// The Brantel cabinets.
class subcollection_brantel : public subcollection
{
public:
    subcollection_brantel(std::string key, zel::translation_repository* translations);
    ~subcollection_brantel() override;
};

// The Pellam line and various objects.
class subcollection_various : public subcollection
{
public:
    subcollection_various(std::string key, zel::translation_repository* translations);
    ~subcollection_various() override;
};
