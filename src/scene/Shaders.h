#pragma once

namespace merovin {

// Matrices are uploaded as their row-major bytes, so GLSL sees the transpose and M * v applies a
// row-vector matrix.

// Per-vertex lighting: viewing vector toward the scene origin, half vector from the light's own
// direction, specular only where the diffuse term is positive, each channel clamped, alpha 1.
inline constexpr const char* kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform int u_lightCount;
uniform vec3 u_lightDirection[4];
uniform vec4 u_lightDiffuse[4];
uniform vec4 u_lightSpecular[4];
uniform vec4 u_lightAmbient[4];
uniform vec4 u_diffuse;
uniform vec4 u_ambient;
uniform vec4 u_specular;
uniform vec4 u_emissive;
uniform float u_shininess;
uniform bool u_lighting;
out vec4 v_color;

void main() {
  vec4 scenePosition = u_model * vec4(a_position, 1.0);
  gl_Position = u_viewProjection * scenePosition;
  if (!u_lighting) {
    v_color = u_diffuse;
    return;
  }
  vec3 N = normalize(u_normalMatrix * a_normal);
  vec3 E = -normalize(scenePosition.xyz);
  vec4 color = vec4(u_emissive.rgb, 1.0);
  for (int i = 0; i < u_lightCount; ++i) {
    vec3 D = u_lightDirection[i];
    float d = max(0.0, -dot(N, D));
    vec3 H = normalize(E + D);
    float s = 0.0;
    if (d > 0.0) s = u_shininess > 0.0 ? pow(max(0.0, -dot(N, H)), u_shininess) : 1.0;
    color += u_lightAmbient[i] * u_ambient + d * (u_lightDiffuse[i] * u_diffuse)
             + s * (u_lightSpecular[i] * u_specular);
  }
  v_color = clamp(color, 0.0, 1.0);
}
)";

inline constexpr const char* kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
out vec4 v_color;

void main() {
  gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
  v_color = a_color;
}
)";

// Opacity scales every channel, alpha too; the blend adds (1 - o * a) of what lies below.
inline constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 v_color;
uniform float u_opacity;
out vec4 fragColor;

void main() { fragColor = v_color * u_opacity; }
)";

}  // namespace merovin
