/*
 * Turns a photo file name into a small drawing and, on request, into the bytes of an image file.
 * The name is put in upper case and its prefix and number pick one of the Draw functions, which
 * paint shapes on a Canvas as palette indices. Later shapes cover earlier ones, so the order of
 * the calls is the order of depth. A GIF keeps the palette and indices, while a BMP gets a sepia
 * colour worked out for each pixel. The same name gives the same picture each time, as nothing is
 * random or stored.
 */
#include "sample/sample_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "sample/bmp_writer.h"

namespace wirlo {

namespace {

// The values are palette indices, so their order must match the rows of Inks. A new ink goes
// before Ink_Count, with its colour at the same place in the table.
enum Ink : unsigned char {
  Ink_Sky,
  Ink_Sky_Low,
  Ink_Grass,
  Ink_Hill,
  Ink_Sun,
  Ink_Skin,
  Ink_Hair_Dark,
  Ink_Hair_Fair,
  Ink_Coat_Blue,
  Ink_Coat_Red,
  Ink_Coat_Green,
  Ink_Coat_Grey,
  Ink_Wall,
  Ink_Roof,
  Ink_Door,
  Ink_Window,
  Ink_Backdrop_1,
  Ink_Backdrop_2,
  Ink_Backdrop_3,
  Ink_Backdrop_4,
  Ink_Count
};

const PaletteColour Inks[Ink_Count] = {
    {110, 170, 230}, {170, 210, 240}, {60, 150, 60},   {40, 110, 50},   {250, 220, 60},
    {235, 190, 160}, {60, 40, 30},    {200, 160, 90},  {40, 60, 150},   {160, 40, 40},
    {40, 120, 80},   {110, 110, 120}, {220, 200, 160}, {150, 50, 40},   {100, 60, 30},
    {240, 240, 200}, {200, 190, 170}, {150, 170, 190}, {190, 160, 170}, {170, 190, 150},
};

class Canvas {
 public:
  Canvas(int width, int height, Ink background) {
    picture_.Width = width;
    picture_.Height = height;
    picture_.Palette.assign(Inks, Inks + Ink_Count);
    picture_.Indices.assign(static_cast<size_t>(width) * height, background);
  }
  // Dots outside the picture are dropped, so shapes may hang over an edge. Draw_Person relies on
  // this: shoulders centred on row 119 of a 120-row picture show only their upper half.
  void Dot(int x, int y, Ink ink) {
    if (x >= 0 && y >= 0 && x < picture_.Width && y < picture_.Height) {
      picture_.Indices[static_cast<size_t>(y) * picture_.Width + x] = ink;
    }
  }
  void Box(int left, int top, int width, int height, Ink ink) {
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x) Dot(x, y, ink);
  }
  // Filled ellipse around (cx, cy) with radii rx, ry.
  void Oval(int cx, int cy, int rx, int ry, Ink ink) {
    for (int y = cy - ry; y <= cy + ry; ++y) {
      for (int x = cx - rx; x <= cx + rx; ++x) {
        long dx = x - cx, dy = y - cy;
        // This is the ellipse equation multiplied through by rx * rx * ry * ry, which keeps it in
        // whole numbers and lets a radius be 0. With radii 24 and 28, the point dx = 24, dy = 0
        // gives 451584 on both sides and is still filled.
        if (dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry) {
          Dot(x, y, ink);
        }
      }
    }
  }
  // Filled triangle with a horizontal base: apex (cx, top), base at bottom.
  void Gable(int cx, int top, int half_base, int bottom, Ink ink) {
    for (int y = top; y <= bottom; ++y) {
      // The half width grows evenly from 0 at the apex to half_base at the bottom. For the roof in
      // Draw_House, row 47 gives 40 * 13 / 26 = 20. The max avoids a division by zero when top
      // equals bottom.
      int half = half_base * (y - top) / std::max(1, bottom - top);
      for (int x = cx - half; x <= cx + half; ++x) Dot(x, y, ink);
    }
  }
  IndexedPicture Take() { return picture_; }

 private:
  IndexedPicture picture_;
};

const Ink Backdrops[] = {Ink_Backdrop_1, Ink_Backdrop_2, Ink_Backdrop_3, Ink_Backdrop_4};
const Ink Coats[] = {Ink_Coat_Blue, Ink_Coat_Red, Ink_Coat_Green, Ink_Coat_Grey};

// A head and shoulders with its centre line at cx, scaled by size percent.
void Draw_Person(Canvas& canvas, int cx, int bottom, int size, unsigned variant) {
  auto s = [size](int v) { return v * size / 100; };
  // The variant gives eight looks: the remainder by 4 picks the coat, and the next bit picks the
  // hair. Variant 12 has a blue coat and fair hair.
  const Ink coat = Coats[variant % 4];
  const Ink hair = (variant / 4) % 2 ? Ink_Hair_Fair : Ink_Hair_Dark;
  canvas.Oval(cx, bottom, s(40), s(34), coat);                    // shoulders
  canvas.Box(cx - s(7), bottom - s(44), s(14), s(14), Ink_Skin);  // neck
  canvas.Oval(cx, bottom - s(62), s(24), s(28), hair);            // hair behind
  // The face is smaller than the hair oval and sits a little lower, which leaves a rim of hair
  // around it.
  canvas.Oval(cx, bottom - s(58), s(20), s(25), Ink_Skin);        // face
  canvas.Oval(cx, bottom - s(80), s(21), s(9), hair);             // fringe
}

IndexedPicture Draw_Portrait(unsigned number) {
  Canvas canvas(96, 120, Backdrops[number % 4]);
  canvas.Box(0, 0, 96, 4, Ink_Coat_Grey);  // a frame edge at the top
  Draw_Person(canvas, 48, 119, 100, number);
  return canvas.Take();
}

IndexedPicture Draw_Couple(unsigned number) {
  Canvas canvas(160, 120, Backdrops[number % 4]);
  Draw_Person(canvas, 50, 119, 90, number);
  // Adding 5 moves on to the next coat, so the two never match. The hair differs too, unless
  // number % 4 is 3: for number 4 the pair is blue and fair, then red and dark.
  Draw_Person(canvas, 112, 119, 100, number + 5);
  return canvas.Take();
}

IndexedPicture Draw_House(unsigned number) {
  Canvas canvas(160, 120, Ink_Sky);
  canvas.Box(0, 40, 160, 30, Ink_Sky_Low);
  canvas.Oval(130 - static_cast<int>(number % 3) * 20, 22, 12, 12, Ink_Sun);
  canvas.Oval(30, 110, 70, 30, Ink_Hill);
  // The grass goes over the foot of the hill, and the house is then drawn over both.
  canvas.Box(0, 90, 160, 30, Ink_Grass);
  canvas.Box(50, 60, 64, 40, Ink_Wall);
  canvas.Gable(82, 34, 40, 60, Ink_Roof);
  canvas.Box(76, 78, 12, 22, Ink_Door);
  canvas.Box(58, 68, 12, 10, Ink_Window);
  canvas.Box(94, 68, 12, 10, Ink_Window);
  return canvas.Take();
}

IndexedPicture Draw_Landscape() {
  Canvas canvas(128, 80, Ink_Sky);
  canvas.Oval(100, 18, 10, 10, Ink_Sun);
  canvas.Oval(20, 80, 60, 30, Ink_Hill);
  canvas.Oval(110, 85, 50, 25, Ink_Hill);
  canvas.Box(0, 70, 128, 10, Ink_Grass);
  return canvas.Take();
}

std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Sets number only when it returns true. At least one digit must follow the prefix, and reading
// stops at the first other character, so "RIN12.GIF" gives 12 and "RIN.GIF" fails.
bool Has_Prefix_Number(const std::string& name, const std::string& prefix, unsigned& number) {
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  size_t at = prefix.size();
  if (at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) return false;
  number = static_cast<unsigned>(std::strtoul(name.c_str() + at, nullptr, 10));
  return true;
}

PaletteColour Sepia(PaletteColour c) {
  // The weights add up to 100, so grey stays within 0 to 255. Only the red factor exceeds 100
  // percent and can need the cap: the window colour has grey 235, which gives red 263, cut to 255,
  // then green 211 and blue 145.
  const int grey = (c.Red * 30 + c.Green * 59 + c.Blue * 11) / 100;
  return PaletteColour{static_cast<unsigned char>(std::min(255, grey * 112 / 100)),
                       static_cast<unsigned char>(std::min(255, grey * 90 / 100)),
                       static_cast<unsigned char>(std::min(255, grey * 62 / 100))};
}

bool Ends_With(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

IndexedPicture Draw_Sample_Picture(const std::string& file_name) {
  const std::string name = Upper(file_name);
  unsigned number = 0;
  if (Has_Prefix_Number(name, "MRIN", number)) {
    // MRIN6 gives a house and MRIN4 a couple. A name with no usable prefix and number falls
    // through to the landscape.
    return number % 3 == 0 ? Draw_House(number) : Draw_Couple(number);
  }
  if (Has_Prefix_Number(name, "RIN", number)) return Draw_Portrait(number);
  return Draw_Landscape();
}

// Also returns 1 when the encoder hands back no bytes. With neither extension, bytes is left as it
// was.
int Encode_Sample_Picture(const std::string& file_name, std::string& bytes) {
  const std::string name = Upper(file_name);
  IndexedPicture picture = Draw_Sample_Picture(name);
  if (Ends_With(name, ".GIF")) {
    bytes = Encode_Gif({picture}, 0);
    return bytes.empty() ? 1 : 0;
  }
  if (!Ends_With(name, ".BMP")) return 1;
  std::vector<PaletteColour> sepia;
  sepia.reserve(picture.Indices.size());
  for (unsigned char index : picture.Indices) sepia.push_back(Sepia(picture.Palette[index]));
  bytes = Encode_Bmp(picture.Width, picture.Height, sepia);
  return bytes.empty() ? 1 : 0;
}

}  // namespace wirlo
