// The least a program can do to show the first menu frame: initialise, open a software
// renderer, rasterise the same images at the same widths and render the same texts in the same
// font at the same sizes, and draw them once. The list comes from the game's own log of that
// frame (see run.sh), one item a line:
//   svg WIDTH FILE
//   text SIZE WRAP FONTFILE TEXT
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

SDL_Renderer* renderer = nullptr;
std::vector<SDL_Texture*> textures;

void Keep(SDL_Surface* surface) {
    if (!surface) return;
    textures.push_back(SDL_CreateTextureFromSurface(renderer, surface));
    SDL_FreeSurface(surface);
}

void Image(int width, const std::string& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return;
    Keep(IMG_LoadSizedSVG_RW(rw, width, 0));
    SDL_RWclose(rw);
}

void Text(int size, int wrap, const std::string& file, const std::string& text) {
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    TTF_Font*& font = fonts[{file, size}];
    if (!font) font = TTF_OpenFont(file.c_str(), size);
    if (!font) return;
    SDL_Color white{255, 255, 255, 255};
    Keep(wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrap))
                  : TTF_RenderUTF8_Blended(font, text.c_str(), white));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);) {
        std::istringstream in(line);
        std::string kind, file, text;
        int a = 0, b = 0;
        if (in >> kind && kind == "svg" && in >> a >> file) Image(a, file);
        if (kind == "text" && in >> a >> b >> file && std::getline(in >> std::ws, text))
            Text(a, b, file, text);
    }
    SDL_SetRenderDrawColor(renderer, 191, 232, 255, 255);
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) {
        SDL_Rect at{0, 0, 0, 0};
        SDL_QueryTexture(texture, nullptr, nullptr, &at.w, &at.h);
        SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    SDL_SaveBMP(surface, argc > 2 ? argv[2] : "/dev/null");
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
