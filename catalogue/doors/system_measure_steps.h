// The second steps of the measuring wizard of a new door system, one per
// line and mounting kind that has one (the Gandor line has none): on its
// frame the user chooses the floor-rail type and the profile of the system
// and divides the measured height between blende and doors, and the step
// writes the choices into the system builder. Each step is a member of its
// line's descriptor, built with it (and with a pointer to it) and destroyed
// with it; the descriptor lists it as its wizard step. Only the classes and
// the operations they override are declared here; the sliding-door dialogs
// and measuring wizard own these classes and their operation names, and the
// step that builds them implements them here (with their frames).
#pragma once

#include "catalogue/doors/system_measure_step.h"

namespace zel::doors {

class doors_info;

// Rundvik rolling.
class rundvik_b_measure_step2 : public system_measure_step
{
public:
    explicit rundvik_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~rundvik_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Rundvik hanging.
class rundvik_h_measure_step2 : public system_measure_step
{
public:
    explicit rundvik_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~rundvik_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Dalent standard rolling.
class dalentstd_b_measure_step2 : public system_measure_step
{
public:
    explicit dalentstd_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~dalentstd_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Ostrel rolling.
class ostrel_b_measure_step2 : public system_measure_step
{
public:
    explicit ostrel_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~ostrel_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Ostrel hanging.
class ostrel_h_measure_step2 : public system_measure_step
{
public:
    explicit ostrel_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~ostrel_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Lumo rolling.
class lumo_b_measure_step2 : public system_measure_step
{
public:
    explicit lumo_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~lumo_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Lumoplus rolling.
class lumoplus_b_measure_step2 : public system_measure_step
{
public:
    explicit lumoplus_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~lumoplus_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Lumoplus hanging.
class lumoplus_h_measure_step2 : public system_measure_step
{
public:
    explicit lumoplus_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~lumoplus_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Quellin rolling.
class quellin_b_measure_step2 : public system_measure_step
{
public:
    explicit quellin_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~quellin_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Quellin hanging.
class quellin_h_measure_step2 : public system_measure_step
{
public:
    explicit quellin_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~quellin_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Dornik rolling.
class dornik_b_measure_step2 : public system_measure_step
{
public:
    explicit dornik_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~dornik_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Vantor rolling.
class vantor_b_measure_step2 : public system_measure_step
{
public:
    explicit vantor_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~vantor_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Vantor hanging.
class vantor_h_measure_step2 : public system_measure_step
{
public:
    explicit vantor_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~vantor_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Tarvel rolling.
class tarvel_b_measure_step2 : public system_measure_step
{
public:
    explicit tarvel_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~tarvel_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Tarvel hanging.
class tarvel_h_measure_step2 : public system_measure_step
{
public:
    explicit tarvel_h_measure_step2(const doors_info* info) : m_info(info) {}
    ~tarvel_h_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Tarvel frameless rolling.
class tarvel_b_frameless_measure_step2 : public system_measure_step
{
public:
    explicit tarvel_b_frameless_measure_step2(const doors_info* info) : m_info(info) {}
    ~tarvel_b_frameless_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Tarvel frameless hanging.
class tarvel_h_frameless_measure_step2 : public system_measure_step
{
public:
    explicit tarvel_h_frameless_measure_step2(const doors_info* info) : m_info(info) {}
    ~tarvel_h_frameless_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Teskel rolling.
class teskel_b_measure_step2 : public system_measure_step
{
public:
    explicit teskel_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~teskel_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Arlen rolling.
class arlen_b_measure_step2 : public system_measure_step
{
public:
    explicit arlen_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~arlen_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Caravo rolling.
class caravo_b_measure_step2 : public system_measure_step
{
public:
    explicit caravo_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~caravo_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

// Selvi rolling.
class selvi_b_measure_step2 : public system_measure_step
{
public:
    explicit selvi_b_measure_step2(const doors_info* info) : m_info(info) {}
    ~selvi_b_measure_step2() override;
    QWidget* get_frame() override;
    QWidget* peek_frame() override;
    void free_frame() override;
    const doors_info* get_doors_info() const { return m_info; }

private:
    const doors_info* m_info;
};

} // namespace zel::doors
