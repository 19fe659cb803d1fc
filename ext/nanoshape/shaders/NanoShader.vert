#version 440

layout(location = 0) in vec4 vertex;
layout(location = 1) in vec2 tcoord;

layout(location = 0) out vec2 ftcoord;
layout(location = 1) out vec2 fpos;

layout(std140, binding = 0) uniform frag {
    mat4 qt_Matrix;
} ubuf;

out gl_PerVertex { vec4 gl_Position; };

void main()
{
    ftcoord = tcoord;
    fpos = vertex.xy;
    gl_Position = ubuf.qt_Matrix * vertex;
}
