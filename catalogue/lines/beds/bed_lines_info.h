// The policies of the five bed lines on bed_info: Tovan, Kestrin, Ulmora,
// Fenn and Mirel, each with its widths, headboard heights and the largest
// height. The product-line policies own these classes.
#pragma once

#include "catalogue/policies/bed_info.h"

class tovan_info : public bed_info
{
public:
    tovan_info();
};

class kestrin_info : public bed_info
{
public:
    kestrin_info();
};

class ulmora_info : public bed_info
{
public:
    ulmora_info();
};

class fenn_info : public bed_info
{
public:
    fenn_info();
};

class mirel_info : public bed_info
{
public:
    mirel_info();
};
