/*
 * Feeds a NanoMaterial to the GPU: the paint goes into the uniform block, the texture to the
 * sampler and the composite operation into the pipeline's blend factors. The uniform and pipeline
 * updates return whether they changed anything, which tells the renderer what to refresh. The
 * offsets and the UniformBuffer layout must match the shader's block byte for byte.
 */
#include "NanoMaterialShader.h"

#include "NanoMaterial.h"

#include <QtQuick/QSGTexture>

#include <NanoShaderResources.h>

#include <cstring>

namespace {

// Offsets in the shader's uniform block.
constexpr int MatrixOffset = 0;
constexpr int OpacityOffset = 64;
// The opacity ends at byte 68 and the next four-float column must start at a multiple of 16, hence
// 80. The 112 paint bytes then run up to 192.
constexpr int PaintOffset = 80;
constexpr int TextureBinding = 1;

} // namespace

NanoMaterialShader::NanoMaterialShader()
{
    setShaderFileName(VertexStage, QStringLiteral(":/NanoShape/NanoShader.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/NanoShape/NanoShader.frag.qsb"));
    // Without this flag the renderer does not call updateGraphicsPipelineState, and the composite
    // operations would have no effect.
    setFlag(UpdatesGraphicsPipelineState, true);
}

bool NanoMaterialShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    QByteArray *buffer = state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
        const QMatrix4x4 matrix = state.combinedMatrix();
        std::memcpy(buffer->data() + MatrixOffset, matrix.constData(), 64);
        changed = true;
    }
    if (state.isOpacityDirty()) {
        const float opacity = state.opacity();
        std::memcpy(buffer->data() + OpacityOffset, &opacity, sizeof opacity);
        changed = true;
    }
    const auto *material = static_cast<NanoMaterial *>(newMaterial);
    const auto *previous = static_cast<NanoMaterial *>(oldMaterial);
    // The paint is left alone only when the previous material held the same bytes; with no
    // previous material it is written. The early return still reports a new matrix or opacity.
    if (previous && previous->info() == material->info())
        return changed;
    std::memcpy(buffer->data() + PaintOffset, &material->info(), sizeof(NanoMaterial::UniformBuffer));
    return true;
}

void NanoMaterialShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture,
                                            QSGMaterial *newMaterial, QSGMaterial *)
{
    if (binding != TextureBinding)
        return;
    QSGTexture *materialTexture = static_cast<NanoMaterial *>(newMaterial)->texture();
    // Queues any pending pixel upload for this frame; the scene graph leaves this call to the
    // material shader.
    if (materialTexture)
        materialTexture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    *texture = materialTexture;
}

std::pair<QSGMaterialShader::GraphicsPipelineState::BlendFactor, QSGMaterialShader::GraphicsPipelineState::BlendFactor>
NanoMaterialShader::blendFactors(int compositeOperation)
{
    using F = GraphicsPipelineState;
    // The result is source times the first factor plus destination times the second. Since colours
    // are premultiplied, source-over takes the source at One: half-transparent red (0.5, 0, 0,
    // 0.5) over opaque white gives (1, 0.5, 0.5, 1).
    switch (compositeOperation) {
    case NanoPainter::SourceIn:
        return {F::DstAlpha, F::Zero};
    case NanoPainter::SourceOut:
        return {F::OneMinusDstAlpha, F::Zero};
    case NanoPainter::Atop:
        return {F::DstAlpha, F::OneMinusSrcAlpha};
    case NanoPainter::DestinationOver:
        return {F::OneMinusDstAlpha, F::One};
    case NanoPainter::DestinationIn:
        return {F::Zero, F::SrcAlpha};
    case NanoPainter::DestinationOut:
        return {F::Zero, F::OneMinusSrcAlpha};
    case NanoPainter::DestinationAtop:
        return {F::OneMinusDstAlpha, F::SrcAlpha};
    case NanoPainter::Lighter:
        return {F::One, F::One};
    case NanoPainter::Copy:
        return {F::One, F::Zero};
    case NanoPainter::Xor:
        return {F::OneMinusDstAlpha, F::OneMinusSrcAlpha};
    default:
        return {F::One, F::OneMinusSrcAlpha};
    }
}

bool NanoMaterialShader::updateGraphicsPipelineState(RenderState &, GraphicsPipelineState *ps, QSGMaterial *newMaterial,
                                                     QSGMaterial *)
{
    const auto factors = blendFactors(static_cast<NanoMaterial *>(newMaterial)->compositeOperation());
    // Must be worked out before the writes below, which would make the old and new state look
    // equal.
    const bool changed = !ps->blendEnable || ps->srcColor != factors.first || ps->dstColor != factors.second;
    ps->blendEnable = true;
    ps->srcColor = factors.first;
    ps->dstColor = factors.second;
    return changed;
}

int NanoMaterialShader::initResource()
{
    return NanoShaderResources::registerNanoShaders();
}
