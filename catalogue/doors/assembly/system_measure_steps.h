// The second steps of the measuring wizard of a new door system, one per
// line and mounting kind that has one (the Gandor line has none): on its
// frame the user chooses the floor-rail type and the profile of the system
// and divides the measured height between blende and doors, and the step
// writes the choices into the system builder. Each step is a member of its
// line's descriptor, built with it (and with a pointer to it) and destroyed
// with it; the descriptor lists it as its wizard step. Each class is the
// one second step (measure_step2.h) with its line's row of the member table;
// the sliding-door dialogs and measuring wizard own these classes and their
// operation names.
#pragma once

#include "catalogue/doors/assembly/measure_step2.h"

namespace zel::doors {

// Rundvik rolling.
class rundvik_b_measure_step2 : public measure_step2
{
public:
    explicit rundvik_b_measure_step2(const doors_info* info);
};

// Rundvik hanging.
class rundvik_h_measure_step2 : public measure_step2
{
public:
    explicit rundvik_h_measure_step2(const doors_info* info);
};

// Dalent standard rolling.
class dalentstd_b_measure_step2 : public measure_step2
{
public:
    explicit dalentstd_b_measure_step2(const doors_info* info);
};

// Ostrel rolling.
class ostrel_b_measure_step2 : public measure_step2
{
public:
    explicit ostrel_b_measure_step2(const doors_info* info);
};

// Ostrel hanging.
class ostrel_h_measure_step2 : public measure_step2
{
public:
    explicit ostrel_h_measure_step2(const doors_info* info);
};

// Lumo rolling.
class lumo_b_measure_step2 : public measure_step2
{
public:
    explicit lumo_b_measure_step2(const doors_info* info);
};

// Lumoplus rolling.
class lumoplus_b_measure_step2 : public measure_step2
{
public:
    explicit lumoplus_b_measure_step2(const doors_info* info);
};

// Lumoplus hanging.
class lumoplus_h_measure_step2 : public measure_step2
{
public:
    explicit lumoplus_h_measure_step2(const doors_info* info);
};

// Quellin rolling.
class quellin_b_measure_step2 : public measure_step2
{
public:
    explicit quellin_b_measure_step2(const doors_info* info);
};

// Quellin hanging.
class quellin_h_measure_step2 : public measure_step2
{
public:
    explicit quellin_h_measure_step2(const doors_info* info);
};

// Dornik rolling.
class dornik_b_measure_step2 : public measure_step2
{
public:
    explicit dornik_b_measure_step2(const doors_info* info);
};

// Vantor rolling.
class vantor_b_measure_step2 : public measure_step2
{
public:
    explicit vantor_b_measure_step2(const doors_info* info);
};

// Vantor hanging.
class vantor_h_measure_step2 : public measure_step2
{
public:
    explicit vantor_h_measure_step2(const doors_info* info);
};

// Tarvel rolling.
class tarvel_b_measure_step2 : public measure_step2
{
public:
    explicit tarvel_b_measure_step2(const doors_info* info);
};

// Tarvel hanging.
class tarvel_h_measure_step2 : public measure_step2
{
public:
    explicit tarvel_h_measure_step2(const doors_info* info);
};

// Tarvel frameless rolling.
class tarvel_b_frameless_measure_step2 : public measure_step2
{
public:
    explicit tarvel_b_frameless_measure_step2(const doors_info* info);
};

// Tarvel frameless hanging.
class tarvel_h_frameless_measure_step2 : public measure_step2
{
public:
    explicit tarvel_h_frameless_measure_step2(const doors_info* info);
};

// Teskel rolling.
class teskel_b_measure_step2 : public measure_step2
{
public:
    explicit teskel_b_measure_step2(const doors_info* info);
};

// Arlen rolling.
class arlen_b_measure_step2 : public measure_step2
{
public:
    explicit arlen_b_measure_step2(const doors_info* info);
};

// Caravo rolling.
class caravo_b_measure_step2 : public measure_step2
{
public:
    explicit caravo_b_measure_step2(const doors_info* info);
};

// Selvi rolling.
class selvi_b_measure_step2 : public measure_step2
{
public:
    explicit selvi_b_measure_step2(const doors_info* info);
};

} // namespace zel::doors
