// Plain geometry helpers of the model: lengths are int tenths of a
// millimetre, angles are degrees.
#pragma once


// Rounds a length to a whole millimetre, half away from zero, and keeps it in
// tenths of a millimetre: 12345 gives 12350, 12344 gives 12340, -12345 gives -12350.
int to_mm(int length);

// The same angle in degrees within (-180, 180]: 540 gives 180, -190 gives 170.
double mod_angle(double degrees);
