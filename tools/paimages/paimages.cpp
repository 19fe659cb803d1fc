// paimages: draws the print-assist pictures (tile icons, paper and grid choices, size hints,
// line colours and weights, and the on-screen buttons) as small SVG files, once for the light
// colour scheme into <folder> and once for the dark one into <folder>/+dark.
//
// Usage:
//   paimages --output <folder> [--list]
//
// With --list it only prints the file names it would write (relative to <folder>), one a line,
// so the build can name its outputs. The output is reproducible: the same program always writes
// the same bytes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Scheme
{
    const char *folder;   // "" for light, "+dark/" for dark
    const char *stroke;   // lines of plain pictures
    const char *muted;    // secondary marks
    const char *accent;   // the series accent of chosen pictures
    const char *onAccent; // marks drawn on the accent
    const char *buttonMark;
};

constexpr Scheme kLight{"", "#3B4048", "#8A9099", "#E0662B", "#FFFFFF", "#3B4048"};
constexpr Scheme kDark{"+dark/", "#D9DCE1", "#8A9099", "#F07A44", "#FFFFFF", "#EDEFF2"};

// One paper or grid choice: its name in the tile icons, in the choice pictures and in the size hints.
struct Choice
{
    const char *tileKey;   // btn_PA_<key>
    const char *choiceKey; // ico48_pa_<key>
    const char *hintKey;   // info_pa_<key>
    double width;          // sheet proportions (0 for a grid)
    double height;
    const char *label;
    double gridStep; // grid pitch in picture units (0 for a sheet)
};

const std::vector<Choice> &choices()
{
    static const std::vector<Choice> list = {
        {"A3_v", "a3-v", "a3", 297, 420, "A3", 0},
        {"A3_h", "a3-h", "a3", 420, 297, "A3", 0},
        {"A4_h", "a4-h", "a4", 297, 210, "A4", 0},
        {"A4_v", "a4-v", "a4", 210, 297, "A4", 0},
        {"B5_h", "b5-h", "b5", 250, 176, "B5", 0},
        {"B5_v", "b5-v", "b5", 176, 250, "B5", 0},
        {"letter", "letter", "letter", 216, 279, "LTR", 0},
        {"legal", "legal", "legal", 216, 356, "LGL", 0},
        {"1inch", "1inch", "1inch", 0, 0, "1in", 8},
        {"05inch", "05inch", "05inch", 0, 0, "0.5in", 5},
        {"1cm", "1cm", "1cm", 0, 0, "1cm", 4},
    };
    return list;
}

std::string svgOpen(int width, int height)
{
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">";
    return out.str();
}

// A sheet in its proportions or a grid, fitted into a square box at (x, y).
std::string paperMark(const Choice &choice, double x, double y, double box, const char *colour)
{
    std::ostringstream out;
    out.precision(4);
    if (choice.gridStep > 0) {
        out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << box << "\" height=\"" << box
            << "\" rx=\"2\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\"/>";
        for (double at = choice.gridStep; at < box - 0.5; at += choice.gridStep) {
            out << "<path d=\"M" << x + at << ' ' << y << "v" << box << "M" << x << ' ' << y + at << "h" << box
                << "\" stroke=\"" << colour << "\" stroke-width=\"0.8\"/>";
        }
        return out.str();
    }
    const double scale = box / std::max(choice.width, choice.height);
    const double w = choice.width * scale;
    const double h = choice.height * scale;
    out << "<rect x=\"" << x + (box - w) / 2 << "\" y=\"" << y + (box - h) / 2 << "\" width=\"" << w << "\" height=\""
        << h << "\" rx=\"1.5\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.6\"/>";
    return out.str();
}

std::string label(const char *text, double x, double y, double size, const char *colour)
{
    std::ostringstream out;
    out << "<text x=\"" << x << "\" y=\"" << y << "\" font-family=\"sans-serif\" font-size=\"" << size
        << "\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"" << colour << "\">" << text << "</text>";
    return out.str();
}

using File = std::pair<std::string, std::string>; // name, contents

// The tile's button picture: 40 × 40, a round plate while active.
File tileIcon(const Scheme &scheme, const Choice &choice, bool active)
{
    const char *mark = active ? scheme.onAccent : scheme.stroke;
    std::string svg = svgOpen(40, 40);
    if (active)
        svg += std::string("<circle cx=\"20\" cy=\"20\" r=\"20\" fill=\"") + scheme.accent + "\"/>";
    svg += paperMark(choice, 10, 8, 20, mark);
    svg += label(choice.label, 20, 36, 7, mark);
    svg += "</svg>\n";
    return {std::string("btn_PA_") + choice.tileKey + (active ? "_active" : "") + ".svg", svg};
}

// A choice on the page: 68 × 48 with the sheet or grid and its name.
File choiceIcon(const Scheme &scheme, const Choice &choice, bool active)
{
    const char *mark = active ? scheme.accent : scheme.stroke;
    std::string svg = svgOpen(68, 48);
    svg += std::string("<rect x=\"0.75\" y=\"0.75\" width=\"66.5\" height=\"46.5\" rx=\"6\" fill=\"none\" stroke=\"")
           + (active ? scheme.accent : scheme.muted) + "\" stroke-width=\"" + (active ? "1.5" : "0.75") + "\"/>";
    // A grid's name ("0.5in") is longer than a sheet's: the grid is drawn smaller and the name a
    // little smaller, so that a gap keeps them apart.
    const bool grid = choice.gridStep > 0;
    const double box = grid ? 26 : 30;
    const double boxLeft = grid ? 6 : 8;
    svg += paperMark(choice, boxLeft, 9 + (30 - box) / 2, box, mark);
    const double labelCentre = grid ? (boxLeft + box + 68) / 2 : 51;
    svg += label(choice.label, labelCentre, 29, std::string(choice.label).size() > 3 ? 8 : 9, mark);
    svg += "</svg>\n";
    return {std::string("ico48_pa_") + choice.choiceKey + (active ? "_active" : "") + ".svg", svg};
}

// The size hint in the overlay's corner: 48 × 48, drawn to read on any desktop.
File sizeHint(const Scheme &scheme, const Choice &choice)
{
    std::string svg = svgOpen(48, 48);
    svg += "<circle cx=\"24\" cy=\"24\" r=\"23\" fill=\"#CC23262A\" stroke=\"#FFFFFF\" stroke-width=\"1\"/>";
    svg += label(choice.label, 24, 28.5, choice.gridStep > 0 ? 11 : 13, "#FFFFFF");
    svg += "</svg>\n";
    (void)scheme;
    return {std::string("info_pa_") + choice.hintKey + ".svg", svg};
}

File colourSwatch(const Scheme &scheme, const char *name, const char *colour)
{
    std::string svg = svgOpen(47, 23);
    svg += std::string("<rect x=\"0.5\" y=\"0.5\" width=\"46\" height=\"22\" rx=\"4\" fill=\"") + colour
           + "\" stroke=\"" + scheme.muted + "\" stroke-width=\"1\"/>";
    svg += "</svg>\n";
    return {std::string(name) + ".svg", svg};
}

File weightSample(const Scheme &scheme, const char *name, double width)
{
    std::ostringstream svg;
    svg << svgOpen(52, 20) << "<path d=\"M6 10h40\" stroke=\"" << scheme.stroke << "\" stroke-width=\"" << width
        << "\" stroke-linecap=\"round\"/></svg>\n";
    return {std::string(name) + ".svg", svg.str()};
}

File button(const Scheme &scheme, const char *name, const std::string &paths)
{
    std::string svg = svgOpen(48, 48);
    svg += "<g fill=\"none\" stroke=\"" + std::string(scheme.buttonMark)
           + "\" stroke-width=\"2.2\" stroke-linecap=\"round\" stroke-linejoin=\"round\">" + paths + "</g></svg>\n";
    return {std::string(name) + ".svg", svg};
}

std::vector<File> filesOf(const Scheme &scheme)
{
    std::vector<File> files;
    for (const Choice &choice : choices()) {
        files.push_back(tileIcon(scheme, choice, false));
        files.push_back(tileIcon(scheme, choice, true));
        files.push_back(choiceIcon(scheme, choice, false));
        files.push_back(choiceIcon(scheme, choice, true));
    }
    // Sheets of one size share their hint: the first of each name is enough.
    std::vector<std::string> hints;
    for (const Choice &choice : choices()) {
        File hint = sizeHint(scheme, choice);
        if (std::find(hints.begin(), hints.end(), hint.first) == hints.end()) {
            hints.push_back(hint.first);
            files.push_back(hint);
        }
    }
    // The line colours are the module's colour keys; "gary" is the name the page asks for.
    files.push_back(colourSwatch(scheme, "blue", "#00FFFF"));
    files.push_back(colourSwatch(scheme, "red", "#FF0000"));
    files.push_back(colourSwatch(scheme, "black", "#4B4B4B"));
    files.push_back(colourSwatch(scheme, "gary", "#D9D9D9"));
    files.push_back(colourSwatch(scheme, "white", "#FFFFFF"));
    files.push_back(weightSample(scheme, "thin", 1));
    files.push_back(weightSample(scheme, "middle", 2.5));
    files.push_back(weightSample(scheme, "strong", 4));
    files.push_back(button(scheme, "btn_pa_x", "<path d=\"M17 17l14 14M31 17L17 31\"/>"));
    files.push_back(button(scheme, "pa_switch",
                           "<rect x=\"12\" y=\"15\" width=\"15\" height=\"11\" rx=\"1.5\"/>"
                           "<rect x=\"23\" y=\"24\" width=\"13\" height=\"9\" rx=\"1.5\"/>"
                           "<path d=\"M30 14h4v5M14 30v4h4\"/>"));
    files.push_back(button(scheme, "btn_pa_move",
                           "<path d=\"M24 12v24M12 24h24M24 12l-3 3M24 12l3 3M24 36l-3-3M24 36l3-3"
                           "M12 24l3-3M12 24l3 3M36 24l-3-3M36 24l-3 3\"/>"));
    return files;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: paimages --output <folder> [--list]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    std::string output;
    bool listOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--output" && i + 1 < argc)
            output = argv[++i];
        else if (arg == "--list")
            listOnly = true;
        else
            usage();
    }
    if (output.empty() && !listOnly)
        usage();

    for (const Scheme *scheme : {&kLight, &kDark}) {
        for (const File &file : filesOf(*scheme)) {
            const std::string relative = std::string(scheme->folder) + file.first;
            if (listOnly) {
                std::printf("%s\n", relative.c_str());
                continue;
            }
            const std::filesystem::path path = std::filesystem::path(output) / relative;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream stream(path, std::ios::binary | std::ios::trunc);
            stream << file.second;
            if (!stream) {
                std::fprintf(stderr, "paimages: cannot write %s\n", path.string().c_str());
                return 1;
            }
        }
    }
    return 0;
}
