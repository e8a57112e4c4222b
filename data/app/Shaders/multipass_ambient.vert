// Ambient pass of multipass lighting ("multipass_ambient"): colour and texture
// coordinates only.
#version 120

void main()
{
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = ftransform();
}
