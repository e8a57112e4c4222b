// Multipass lighting drawn in one pass ("multipass_merged"): the ambient pass
// and one pass per light of lights 0 to 5 (a light that is off has black
// colours), each term limited to 0..1 as the colour buffer limits each pass,
// summed as the passes are; two-sided, local viewer, optional texture on unit
// 0 and normal map on unit 1. Uses the vertex shader of single-pass lighting.
#version 120

uniform sampler2D tex;
uniform sampler2D normal_map;
uniform int use_tex;
uniform int use_normal_map;
// Lights 0 .. light_count - 1 are on; the dark ones after them add nothing.
uniform int light_count;

varying vec3 v_position;
varying vec3 v_normal;
varying vec3 v_tangent;
varying vec3 v_bitangent;

vec3 surface_normal()
{
    vec3 n = normalize(v_normal);
    if (use_normal_map != 0 && dot(v_tangent, v_tangent) > 0.0 && dot(v_bitangent, v_bitangent) > 0.0) {
        vec3 m = texture2D(normal_map, gl_TexCoord[0].st).xyz * 2.0 - 1.0;
        n = normalize(normalize(v_tangent) * m.x + normalize(v_bitangent) * m.y + n * m.z);
    }
    return gl_FrontFacing ? n : -n;
}

void main()
{
    vec4 base = gl_Color;
    if (use_tex != 0) {
        base *= texture2D(tex, gl_TexCoord[0].st);
    }
    vec3 n = surface_normal();
    vec3 sum = clamp(gl_LightModel.ambient.rgb * base.rgb, 0.0, 1.0);
    for (int i = 0; i < 6; ++i) {
        if (i >= light_count) {
            break;
        }
        vec4 lp = gl_LightSource[i].position;
        vec3 to_light = lp.xyz - v_position * lp.w;
        float d = length(to_light);
        to_light = d > 0.0 ? to_light / d : vec3(0.0, 0.0, 1.0);
        float attenuation = 1.0;
        if (lp.w != 0.0) {
            attenuation = 1.0 / max(gl_LightSource[i].constantAttenuation + gl_LightSource[i].linearAttenuation * d +
                                        gl_LightSource[i].quadraticAttenuation * d * d,
                                    1e-6);
        }
        float diffuse = max(dot(n, to_light), 0.0);
        float specular = 0.0;
        if (diffuse > 0.0) {
            vec3 to_eye = normalize(-v_position);
            specular = pow(max(dot(n, normalize(to_light + to_eye)), 0.0), max(gl_FrontMaterial.shininess, 1.0));
        }
        sum += clamp(attenuation * (gl_LightSource[i].ambient.rgb * base.rgb +
                                    gl_LightSource[i].diffuse.rgb * base.rgb * diffuse +
                                    gl_LightSource[i].specular.rgb * gl_FrontMaterial.specular.rgb * specular),
                     0.0, 1.0);
    }
    gl_FragColor = vec4(sum, base.a);
}
