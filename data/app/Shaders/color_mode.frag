// Shaded colour views ("color_mode"): the vertex colour (times the texture when
// use_tex is set) lit two-sided by the model ambient and light 0, the headlight
// at the eye.
#version 120

uniform sampler2D tex;
uniform int use_tex;

varying vec3 v_position;
varying vec3 v_normal;

void main()
{
    vec4 base = gl_Color;
    if (use_tex != 0) {
        base *= texture2D(tex, gl_TexCoord[0].st);
    }
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec4 lp = gl_LightSource[0].position;
    vec3 to_light = normalize(lp.xyz - v_position * lp.w);
    float diffuse = max(dot(n, to_light), 0.0);
    vec3 light = gl_LightModel.ambient.rgb + gl_LightSource[0].ambient.rgb + gl_LightSource[0].diffuse.rgb * diffuse;
    gl_FragColor = vec4(min(light, vec3(1.0)) * base.rgb, base.a);
}
