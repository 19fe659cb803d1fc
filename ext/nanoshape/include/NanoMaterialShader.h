#pragma once

#include <QtQuick/QSGMaterialShader>

#include <utility>

/** Draws NanoMaterial: evaluates the paint per pixel with the anti-aliasing mask of strokes and fringes. */
class NanoMaterialShader : public QSGMaterialShader
{
public:
    NanoMaterialShader();

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial,
                            QSGMaterial *oldMaterial) override;
    bool updateGraphicsPipelineState(RenderState &state, GraphicsPipelineState *ps, QSGMaterial *newMaterial,
                                     QSGMaterial *oldMaterial) override;
    /** Registers the shader files with Qt's resources again; returns 1. */
    virtual int initResource();

    /**
     * Source and destination colour factors for a composite operation, on premultiplied
     * colours; a value outside 1 to 10 blends as source-over.
     */
    static std::pair<GraphicsPipelineState::BlendFactor, GraphicsPipelineState::BlendFactor>
    blendFactors(int compositeOperation);
};
