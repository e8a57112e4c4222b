// progress_indicator: what code that reports progress needs of a progress
// display: a range, a step and stepping. The progress dialog is one.
#pragma once

class progress_indicator
{
public:
    // Also sets the position to the minimum.
    virtual void set_range(int minimum, int maximum) = 0;
    virtual void set_step(int step) = 0;
    // Advances the position by the step.
    virtual void step() = 0;

protected:
    ~progress_indicator() = default;
};
