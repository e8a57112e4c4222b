// Normal visualisation ("normals"): the unit normal mapped from -1..1 to 0..1
// as red, green and blue.
#version 120

varying vec3 v_normal;

void main()
{
    vec3 n = normalize(v_normal);
    gl_FragColor = vec4(n * 0.5 + 0.5, 1.0);
}
