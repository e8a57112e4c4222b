// Shaded colour views ("color_mode"): eye-space position and normal for the
// headlight.
#version 120

varying vec3 v_position;
varying vec3 v_normal;

void main()
{
    v_position = (gl_ModelViewMatrix * gl_Vertex).xyz;
    v_normal = gl_NormalMatrix * gl_Normal;
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = ftransform();
}
