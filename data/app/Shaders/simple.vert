// Depth and stencil passes of multipass lighting ("simple"): the position as
// the fixed pipeline computes it, so depths match the other passes.
#version 120

void main()
{
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_Position = ftransform();
}
