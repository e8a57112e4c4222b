// Depth and stencil passes of multipass lighting ("simple"): the vertex colour,
// unlit.
#version 120

void main()
{
    gl_FragColor = gl_Color;
}
