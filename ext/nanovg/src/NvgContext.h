#pragma once

#include "NanoVg.h"
#include "NvgPathCache.h"

#include <QtCore/QStringList>

#include <initializer_list>
#include <vector>

/** Drawing state that nvgSave and nvgRestore keep. */
struct NvgState
{
    int compositeOperation = NVG_SOURCE_OVER;
    NVGpaint fill{};
    NVGpaint stroke{};
    float strokeWidth = 1.0f;
    float miterLimit = 10.0f;
    int lineJoin = NVG_MITER;
    int lineCap = NVG_BUTT;
    float xform[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    std::vector<float> dashes;
    float dashOffset = 0.0f;
};

/** One drawing context: the back end, the state stack, the current path and the test spy. */
struct NVGcontext
{
    NVGparams params{};
    std::vector<NvgState> states;
    std::vector<float> commands;
    // Last point in local coordinates, for the relative operations (arcTo, quadTo).
    float commandX = 0.0f;
    float commandY = 0.0f;
    float tessellationTolerance = 0.25f;
    float distanceTolerance = 0.01f;
    float fringeWidth = 1.0f;
    NvgPathCache cache;
    bool spyEnabled = false;
    QStringList spyCalls;

    NvgState &state() { return states.back(); }
    /** Records the call for the spy when it is on. */
    void record(const char *name, std::initializer_list<double> arguments);
    /** False, with one warning naming the call, when any argument is not finite. */
    bool checkFinite(const char *name, std::initializer_list<float> arguments) const;
    /** Transforms the coordinates and appends the commands. */
    void appendCommands(float *values, int count);
};
