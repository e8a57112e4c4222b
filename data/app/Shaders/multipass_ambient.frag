// Ambient pass of multipass lighting ("multipass_ambient"): the model ambient
// times the vertex colour, with the texture when one is bound.
#version 120

uniform sampler2D tex;
uniform int use_tex;

void main()
{
    vec4 base = gl_Color;
    if (use_tex != 0) {
        base *= texture2D(tex, gl_TexCoord[0].st);
    }
    gl_FragColor = vec4(gl_LightModel.ambient.rgb * base.rgb, base.a);
}
