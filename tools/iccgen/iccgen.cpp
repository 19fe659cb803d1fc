// iccgen: writes a matrix/TRC RGB display profile from primaries, white point and tone curve.
//
// Usage:
//   iccgen --output <file> --description <text> --red x,y --green x,y --blue x,y --white x,y
//          --trc srgb|gamma:<value>
//
// The output is reproducible: the creation date in the header is a fixed value, so the same
// parameters always give the same bytes. Packages that ship the same profile under a shared
// resource root therefore carry identical files.

#include <lcms2.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Header field offsets of the ICC profile format.
constexpr size_t kDateTimeOffset = 24;
constexpr size_t kDateTimeSize = 12;
constexpr size_t kProfileIdOffset = 84;
constexpr size_t kProfileIdSize = 16;

struct Options
{
    std::string output;
    std::string description;
    std::string copyright = "No copyright, use freely";
    cmsCIExyYTRIPLE primaries{};
    cmsCIExyY white{};
    std::string trc;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "iccgen: %s\n", message.c_str());
    std::exit(1);
}

bool parseChromaticity(const std::string &text, cmsCIExyY &out)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    char *end = nullptr;
    const std::string xs = text.substr(0, comma);
    const std::string ys = text.substr(comma + 1);
    const double x = std::strtod(xs.c_str(), &end);
    if (end == xs.c_str() || *end != '\0')
        return false;
    const double y = std::strtod(ys.c_str(), &end);
    if (end == ys.c_str() || *end != '\0')
        return false;
    if (!(x > 0.0 && x < 1.0 && y > 0.0 && y < 1.0))
        return false;
    out = cmsCIExyY{x, y, 1.0};
    return true;
}

Options parseArguments(int argc, char **argv)
{
    std::map<std::string, std::string> values;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc)
            fail("unexpected argument '" + key + "'");
        values[key.substr(2)] = argv[++i];
    }
    const char *required[] = {"output", "description", "red", "green", "blue", "white", "trc"};
    for (const char *name : required) {
        if (values.find(name) == values.end())
            fail(std::string("missing --") + name);
    }

    Options options;
    options.output = values["output"];
    options.description = values["description"];
    if (values.count("copyright"))
        options.copyright = values["copyright"];
    options.trc = values["trc"];
    if (!parseChromaticity(values["red"], options.primaries.Red)
        || !parseChromaticity(values["green"], options.primaries.Green)
        || !parseChromaticity(values["blue"], options.primaries.Blue)
        || !parseChromaticity(values["white"], options.white)) {
        fail("chromaticities must be given as x,y with 0 < x, y < 1");
    }
    return options;
}

// The sRGB transfer function as an ICC parametric curve of type 4.
cmsToneCurve *buildToneCurve(const std::string &trc)
{
    if (trc == "srgb") {
        const cmsFloat64Number params[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
        return cmsBuildParametricToneCurve(nullptr, 4, params);
    }
    if (trc.rfind("gamma:", 0) == 0) {
        char *end = nullptr;
        const std::string text = trc.substr(6);
        const double gamma = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !(gamma >= 1.0 && gamma <= 3.0))
            fail("gamma must be a number between 1.0 and 3.0");
        return cmsBuildGamma(nullptr, gamma);
    }
    fail("--trc must be 'srgb' or 'gamma:<value>'");
}

bool writeText(cmsHPROFILE profile, cmsTagSignature tag, const std::string &text)
{
    cmsMLU *mlu = cmsMLUalloc(nullptr, 1);
    const bool ok = mlu && cmsMLUsetASCII(mlu, "en", "US", text.c_str()) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    return ok;
}

std::vector<unsigned char> buildProfile(const Options &options)
{
    cmsToneCurve *curve = buildToneCurve(options.trc);
    if (!curve)
        fail("could not build the tone curve");
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&options.white, &options.primaries, curves);
    cmsFreeToneCurve(curve);
    if (!profile)
        fail("could not create the profile");

    cmsSetDeviceClass(profile, cmsSigDisplayClass);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);
    if (!writeText(profile, cmsSigProfileDescriptionTag, options.description)
        || !writeText(profile, cmsSigCopyrightTag, options.copyright)) {
        cmsCloseProfile(profile);
        fail("could not write the text tags");
    }

    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size) || size < 128) {
        cmsCloseProfile(profile);
        fail("could not size the profile");
    }
    std::vector<unsigned char> bytes(size);
    const bool saved = cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    if (!saved)
        fail("could not save the profile");

    // A fixed creation date (2024-01-01 00:00:00) keeps the bytes reproducible; the profile ID
    // stays zero ("not computed"), which every reader accepts.
    const unsigned char fixedDate[kDateTimeSize] = {0x07, 0xE8, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    std::memcpy(bytes.data() + kDateTimeOffset, fixedDate, kDateTimeSize);
    std::memset(bytes.data() + kProfileIdOffset, 0, kProfileIdSize);
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parseArguments(argc, argv);
    const std::vector<unsigned char> bytes = buildProfile(options);

    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("could not write '" + options.output + "'");
    return 0;
}
