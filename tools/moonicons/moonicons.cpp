// Draws the eight Moon phase pictures moon01.ico ... moon08.ico (new moon, waxing crescent, first
// quarter, waxing gibbous, full, waning gibbous, last quarter, waning crescent; the lit side as seen
// from the northern hemisphere: on the right while waxing) and writes them as Windows icon files
// holding a 32x32 and a 64x64 image (32-bit BGRA with its AND mask).
//
// Usage: moonicons OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979;

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

// Darker patches of the lit face (the larger maria), in disc coordinates: centre x, y (y down) and
// radius, all in units of the Moon's radius; and how much each darkens the surface.
struct Mare {
    double x, y, r, depth;
};
constexpr Mare kMaria[] = {
    {-0.30, -0.38, 0.22, 0.16},  // Imbrium
    {0.18, -0.36, 0.16, 0.14},   // Serenitatis
    {0.38, -0.10, 0.15, 0.14},   // Tranquillitatis
    {0.62, -0.32, 0.09, 0.16},   // Crisium
    {-0.55, 0.02, 0.26, 0.12},   // Oceanus Procellarum
    {-0.15, 0.30, 0.16, 0.10},   // Nubium
    {0.46, 0.26, 0.12, 0.10},    // Fecunditatis
};

// The colour of the disc at (x, y), |(x, y)| <= 1, for a phase angle in degrees from new moon
// (0 new, 90 first quarter, 180 full, 270 last quarter).
Rgba SurfaceAt(double x, double y, double phase) {
    const double half = std::sqrt(std::max(0.0, 1 - y * y));
    // The terminator is the half-ellipse x = cos(phase) * half on the lit side's boundary.
    bool lit;
    const double c = std::cos(phase * kPi / 180);
    if (phase <= 180) {
        lit = x > c * half;  // waxing: lit from the right limb inward
    } else {
        lit = -x > c * half;  // waning: lit from the left limb inward
    }
    if (phase == 0) lit = false;
    if (!lit) return {40, 44, 58, 255};
    double shade = 1.0;
    for (const Mare& m : kMaria) {
        const double d = std::hypot(x - m.x, y - m.y) / m.r;
        if (d < 1) shade -= m.depth * (1 - d * d);
    }
    // A slight darkening toward the limb.
    shade *= 0.88 + 0.12 * std::sqrt(std::max(0.0, 1 - x * x - y * y));
    return {238 * shade, 236 * shade, 222 * shade, 255};
}

// One square image of `size` pixels, top row first, 4x4 samples a pixel so the limb and the
// terminator are smooth.
std::vector<Rgba> Draw(int size, double phase) {
    std::vector<Rgba> pixels(size * size);
    const int n = 4;
    const double radius = size / 2.0 - 0.5;
    const double centre = size / 2.0;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double x = (px + (sx + 0.5) / n - centre) / radius;
                    const double y = (py + (sy + 0.5) / n - centre) / radius;
                    if (x * x + y * y > 1) continue;
                    const Rgba c = SurfaceAt(x, y, phase);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            }
            const double samples = n * n;
            Rgba& out = pixels[py * size + px];
            out.a = sum.a / samples;
            if (sum.a > 0) {  // colour of the covered samples only, so the edge does not darken
                const double covered = sum.a / 255;
                out.r = sum.r / covered;
                out.g = sum.g / covered;
                out.b = sum.b / covered;
            }
        }
    }
    return pixels;
}

void Put16(std::string& s, unsigned v) {
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}
void Put32(std::string& s, unsigned long v) {
    Put16(s, v & 0xffff);
    Put16(s, (v >> 16) & 0xffff);
}
unsigned char Byte(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

// The icon image resource: BITMAPINFOHEADER (height doubled for the mask), BGRA rows bottom-up, then
// the 1-bit AND mask (1 = transparent), rows padded to 32 bits, bottom-up.
std::string IconImage(int size, const std::vector<Rgba>& pixels) {
    std::string s;
    const int maskRow = ((size + 31) / 32) * 4;
    Put32(s, 40);
    Put32(s, size);
    Put32(s, size * 2);
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, 0);
    Put32(s, size * size * 4 + maskRow * size);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    for (int row = size - 1; row >= 0; --row) {
        for (int x = 0; x < size; ++x) {
            const Rgba& p = pixels[row * size + x];
            s += char(Byte(p.b));
            s += char(Byte(p.g));
            s += char(Byte(p.r));
            s += char(Byte(p.a));
        }
    }
    for (int row = size - 1; row >= 0; --row) {
        std::string bits(maskRow, '\0');
        for (int x = 0; x < size; ++x) {
            if (Byte(pixels[row * size + x].a) == 0) bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        }
        s += bits;
    }
    return s;
}

std::string IconFile(double phase) {
    const int sizes[] = {32, 64};  // the first is what a picture box shows
    std::vector<std::string> images;
    for (int size : sizes) images.push_back(IconImage(size, Draw(size, phase)));
    std::string s;
    Put16(s, 0);
    Put16(s, 1);  // icon
    Put16(s, images.size());
    unsigned long offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        s += char(sizes[i] & 0xff);  // 256 would be stored as 0
        s += char(sizes[i] & 0xff);
        s += '\0';  // no palette
        s += '\0';
        Put16(s, 1);
        Put16(s, 32);
        Put32(s, images[i].size());
        Put32(s, offset);
        offset += images[i].size();
    }
    for (const std::string& image : images) s += image;
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: moonicons OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 0; i < 8; ++i) {
        const std::string name = folder + "/moon0" + std::to_string(i + 1) + ".ico";
        const std::string temp = name + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            const std::string bytes = IconFile(45.0 * i);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "moonicons: cannot write %s\n", temp.c_str());
                return 1;
            }
        }
        if (std::rename(temp.c_str(), name.c_str()) != 0) {
            std::fprintf(stderr, "moonicons: cannot replace %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
