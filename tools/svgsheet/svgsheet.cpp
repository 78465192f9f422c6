// Contact sheet of SVG sprites, rasterised by SDL2_image exactly as the game does.
//
// clang-format off
// Build, from the repository root:
//   g++ -std=c++20 tools/svgsheet/svgsheet.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/svgsheet
// clang-format on
// Use:
//   /tmp/svgsheet [-o sheet.png] [-c columns] [-s scale] [-b RRGGBB] [-g gap] [-m] CELL...
//
// A CELL is one file, or layers joined by '+' that are drawn on top of each other:
//   tooth_molar_upper.svg+decay_0.svg     layers centred on the first one
//   body_0.svg+mouth_inside.svg@450,560   layer centred at 450,560 of the first layer's pixels
// Cells go left to right, top to bottom, in the order given; the mapping is printed. -m draws a
// red cross at every point named in a comment such as <!-- tip: 20,20 -->.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string out = "/tmp/sheet.png";
    int columns = 0;  // 0: about square
    float scale = 1;
    Uint32 background = 0xf2efe8;
    int gap = 16;
    bool marks = false;
    std::vector<std::string> cells;
};

struct Layer {
    std::string path;
    bool placed = false;  // centred at (x, y) of the first layer instead of on its centre
    float x = 0, y = 0;
    SDL_Surface* image = nullptr;
    std::vector<SDL_Point> marks;  // in the layer's pixels
};

struct Cell {
    std::string spec;
    std::vector<Layer> layers;
    int w = 0, h = 0;  // the first layer's size
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points named in comments, converted from the viewBox to the image's pixels.
std::vector<SDL_Point> FindMarks(const std::string& svg, int w, int h) {
    float vx = 0, vy = 0, vw = float(w), vh = float(h);
    std::smatch box;
    static const std::regex viewBox(
        R"(viewBox\s*=\s*"\s*([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+)[\s,]+([-\d.]+))");
    if (std::regex_search(svg, box, viewBox)) {
        vx = std::stof(box[1]), vy = std::stof(box[2]), vw = std::stof(box[3]),
        vh = std::stof(box[4]);
    }
    std::vector<SDL_Point> marks;
    static const std::regex comment(R"(<!--([\s\S]*?)-->)");
    static const std::regex point(R"(\w+\s*:\s*(-?[\d.]+)\s*,\s*(-?[\d.]+))");
    for (std::sregex_iterator c(svg.begin(), svg.end(), comment), end; c != end; ++c) {
        std::string text = (*c)[1];
        for (std::sregex_iterator p(text.begin(), text.end(), point); p != end; ++p) {
            float x = std::stof((*p)[1]), y = std::stof((*p)[2]);
            marks.push_back(
                {int(std::lround((x - vx) * w / vw)), int(std::lround((y - vy) * h / vh))});
        }
    }
    return marks;
}

// Rasterises at the declared size times the scale; null with a message when it fails.
SDL_Surface* Load(Layer& layer, float scale) {
    std::string svg = ReadText(layer.path);
    if (svg.empty()) {
        std::fprintf(stderr, "svgsheet: cannot read %s\n", layer.path.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* natural = IMG_LoadSizedSVG_RW(rw, 0, 0);
    SDL_RWclose(rw);
    if (!natural) {
        std::fprintf(stderr, "svgsheet: cannot load %s: %s\n", layer.path.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* image = natural;
    if (scale != 1) {
        rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        image = IMG_LoadSizedSVG_RW(rw, std::max(1, int(std::lround(natural->w * scale))), 0);
        SDL_RWclose(rw);
        SDL_FreeSurface(natural);
        if (!image) return nullptr;
    }
    layer.marks = FindMarks(svg, image->w, image->h);
    return image;
}

Layer ParseLayer(const std::string& text) {
    Layer layer;
    size_t at = text.rfind('@');
    layer.path = text.substr(0, at);
    if (at != std::string::npos &&
        std::sscanf(text.c_str() + at + 1, "%f,%f", &layer.x, &layer.y) == 2) {
        layer.placed = true;
    }
    return layer;
}

void Usage() {
    std::fprintf(stderr,
                 "usage: svgsheet [-o out.png] [-c columns] [-s scale] [-b RRGGBB] [-g gap] [-m] "
                 "CELL...\n  CELL = file.svg or a.svg+b.svg@x,y+...\n");
    std::exit(2);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage();
            return argv[++i];
        };
        if (arg == "-o")
            options.out = value();
        else if (arg == "-c")
            options.columns = std::atoi(value().c_str());
        else if (arg == "-s")
            options.scale = std::strtof(value().c_str(), nullptr);
        else if (arg == "-b")
            options.background = Uint32(std::strtoul(value().c_str(), nullptr, 16));
        else if (arg == "-g")
            options.gap = std::atoi(value().c_str());
        else if (arg == "-m")
            options.marks = true;
        else if (arg.starts_with("-"))
            Usage();
        else
            options.cells.push_back(arg);
    }
    if (options.cells.empty() || options.scale <= 0) Usage();
    return options;
}

void DrawCross(SDL_Surface* sheet, int x, int y) {
    Uint32 red = SDL_MapRGBA(sheet->format, 255, 0, 60, 255);
    SDL_Rect horizontal{x - 7, y - 1, 15, 3}, vertical{x - 1, y - 7, 3, 15};
    SDL_FillRect(sheet, &horizontal, red);
    SDL_FillRect(sheet, &vertical, red);
}

// Draws the cell's layers with the first one's top-left corner at (left, top).
void DrawCell(SDL_Surface* sheet, const Cell& cell, int left, int top, const Options& options) {
    for (const Layer& layer : cell.layers) {
        if (!layer.image) continue;
        float cx = layer.placed ? layer.x * options.scale : cell.w / 2.0f;
        float cy = layer.placed ? layer.y * options.scale : cell.h / 2.0f;
        int x = left + int(std::lround(cx - layer.image->w / 2.0f));
        int y = top + int(std::lround(cy - layer.image->h / 2.0f));
        SDL_Rect to{x, y, layer.image->w, layer.image->h};
        SDL_SetSurfaceBlendMode(layer.image, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(layer.image, nullptr, sheet, &to);
        if (options.marks) {
            for (SDL_Point p : layer.marks) DrawCross(sheet, x + p.x, y + p.y);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    std::vector<Cell> cells;
    int cellW = 1, cellH = 1;
    for (const std::string& spec : options.cells) {
        Cell cell{spec, {}, 0, 0};
        std::stringstream parts(spec);
        for (std::string part; std::getline(parts, part, '+');) {
            Layer layer = ParseLayer(part);
            layer.image = Load(layer, options.scale);
            cell.layers.push_back(std::move(layer));
        }
        if (cell.layers[0].image)
            cell.w = cell.layers[0].image->w, cell.h = cell.layers[0].image->h;
        cellW = std::max(cellW, cell.w);
        cellH = std::max(cellH, cell.h);
        cells.push_back(std::move(cell));
    }
    int count = int(cells.size());
    int columns = options.columns > 0 ? options.columns
                                      : std::max(1, int(std::ceil(std::sqrt(double(count)))));
    int rows = (count + columns - 1) / columns;
    int gap = options.gap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, columns * (cellW + gap) + gap, rows * (cellH + gap) + gap, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) {
        std::fprintf(stderr, "svgsheet: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 bg = options.background;
    SDL_FillRect(sheet, nullptr,
                 SDL_MapRGBA(sheet->format, bg >> 16, (bg >> 8) & 255, bg & 255, 255));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[i];
        int col = i % columns, row = i / columns;
        // Each cell is centred in its slot of the grid.
        int left = gap + col * (cellW + gap) + (cellW - cell.w) / 2;
        int top = gap + row * (cellH + gap) + (cellH - cell.h) / 2;
        DrawCell(sheet, cell, left, top, options);
        std::printf("%2d  row %d col %d  %dx%d  %s\n", i, row, col, cell.w, cell.h,
                    cell.spec.c_str());
        for (const Layer& layer : cell.layers) failed += layer.image ? 0 : 1;
    }
    if (IMG_SavePNG(sheet, options.out.c_str()) != 0) {
        std::fprintf(stderr, "svgsheet: cannot write %s: %s\n", options.out.c_str(),
                     IMG_GetError());
        return 1;
    }
    std::printf("%s: %dx%d, %d cells\n", options.out.c_str(), sheet->w, sheet->h, count);
    for (Cell& cell : cells) {
        for (Layer& layer : cell.layers) SDL_FreeSurface(layer.image);
    }
    SDL_FreeSurface(sheet);
    return failed ? 1 : 0;
}
