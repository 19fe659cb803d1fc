#version 440

layout(location = 0) in vec2 ftcoord;
layout(location = 1) in vec2 fpos;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform frag {
    mat4 qt_Matrix;
    float qt_Opacity;
    mat3 paintMatrix;
    vec4 innerColor;
    vec4 outerColor;
    vec2 extent;
    float radius;
    float feather;
    float strokeMultiply;
    float strokeThreshold;
    int type;
    int edgeAA;
} ubuf;

layout(binding = 1) uniform sampler2D tex;

// Signed distance from a rounded rectangle centred on the origin.
float roundedRectDistance(vec2 p, vec2 halfSize, float cornerRadius)
{
    vec2 q = abs(p) - (halfSize - vec2(cornerRadius));
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - cornerRadius;
}

// Coverage across a stroke or fringe (u) and along a cap's fringe (v).
float edgeMask()
{
    return min(1.0, (1.0 - abs(ftcoord.x * 2.0 - 1.0)) * ubuf.strokeMultiply) * min(1.0, ftcoord.y);
}

void main()
{
    float alpha = ubuf.qt_Opacity;
    if (ubuf.edgeAA == 1) {
        float mask = edgeMask();
        if (mask <= ubuf.strokeThreshold)
            discard;
        alpha = mask * ubuf.qt_Opacity;
    }
    vec2 paintPos = (ubuf.paintMatrix * vec3(fpos, 1.0)).xy;
    vec4 color = ubuf.innerColor;
    if (ubuf.type == 1) {
        float d = clamp((roundedRectDistance(paintPos, ubuf.extent, ubuf.radius) + ubuf.feather * 0.5) / ubuf.feather,
                        0.0, 1.0);
        color = mix(ubuf.innerColor, ubuf.outerColor, d);
    } else if (ubuf.type == 2) {
        color = texture(tex, paintPos / ubuf.extent) * ubuf.innerColor;
    }
    fragColor = color * alpha;
}
