// Single-pass lighting ("std_shader"): eye-space position, normal and tangent
// frame for per-pixel lighting with up to six lights.
#version 120

attribute vec3 tangent;
attribute vec3 bitangent;

varying vec3 v_position;
varying vec3 v_normal;
varying vec3 v_tangent;
varying vec3 v_bitangent;

void main()
{
    v_position = (gl_ModelViewMatrix * gl_Vertex).xyz;
    v_normal = gl_NormalMatrix * gl_Normal;
    v_tangent = gl_NormalMatrix * tangent;
    v_bitangent = gl_NormalMatrix * bitangent;
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = ftransform();
}
