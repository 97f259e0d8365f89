/*
 * Checks Decode_Picture against pictures made in memory, so no picture files are needed. Samples
 * and small hand-made GIFs go through the encoders and back, and size, colours and frame are
 * compared with what went in. Other tests feed it bad headers, cut files and random damage, and
 * expect either a consistent picture or a reason. The random damage uses a fixed seed, so each run
 * tries the same bytes.
 */
#include "photo_viewer/picture.h"

#include <gtest/gtest.h>

#include <random>

#include "sample/gif_writer.h"
#include "sample/sample_pictures.h"

namespace wirlo {
namespace {

TEST(DecodePicture, ReadsTheGeneratedSamplesInBothFormats) {
  struct Case {
    const char* name;
    int width, height;
    // Pixel (0, Height - 1), which also shows that the rows run from top to bottom, in BMP too.
    Colour corner;  // the backdrop at the bottom left
  };
  // RIN12 and RIN5 use backdrops 1 and 2 of the sample palette; BMPs are
  // the sepia versions of the same picture.
  const Case cases[] = {
      {"RIN12.GIF", 96, 120, {200, 190, 170}},
      {"RIN5.GIF", 96, 120, {150, 170, 190}},
      {"RIN5.BMP", 96, 120, {185, 149, 102}},
      {"MRIN3.GIF", 160, 120, {60, 150, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    ASSERT_EQ(0, Encode_Sample_Picture(c.name, bytes));
    Picture picture;
    std::string reason;
    ASSERT_EQ(0, Decode_Picture(bytes, picture, reason)) << reason;
    EXPECT_EQ(c.width, picture.Width);
    EXPECT_EQ(c.height, picture.Height);
    Colour corner = picture.At(0, picture.Height - 1);
    EXPECT_EQ(c.corner.Red, corner.Red);
    EXPECT_EQ(c.corner.Green, corner.Green);
    EXPECT_EQ(c.corner.Blue, corner.Blue);
  }
}

// Compares every pixel of 301 x 7 = 2107, so a slip between writer and decoder at any point of the
// data shows.
TEST(DecodePicture, GifWriterRoundTripsEveryPixelPastManyClearCodes) {
  IndexedPicture original;
  original.Width = 301;  // odd sizes, many more pixels than one clear interval
  original.Height = 7;
  for (int i = 0; i < 200; ++i) {
    // The blue value wraps at 256: for i = 40 it is 280, stored as 24.
    original.Palette.push_back(PaletteColour{static_cast<unsigned char>(i),
                                             static_cast<unsigned char>(255 - i),
                                             static_cast<unsigned char>(i * 7)});
  }
  for (int i = 0; i < original.Width * original.Height; ++i) {
    // Stays within the 200 palette entries. The i / 11 term disturbs the regular step of 37: i =
    // 11 gives 408 and so index 8.
    original.Indices.push_back(static_cast<unsigned char>((i * 37 + i / 11) % 200));
  }
  Picture decoded;
  std::string reason;
  ASSERT_EQ(0, Decode_Picture(Encode_Gif({original}, 0), decoded, reason)) << reason;
  ASSERT_EQ(original.Width, decoded.Width);
  ASSERT_EQ(original.Height, decoded.Height);
  for (size_t i = 0; i < original.Indices.size(); ++i) {
    const PaletteColour& want = original.Palette[original.Indices[i]];
    ASSERT_EQ((Colour{want.Red, want.Green, want.Blue}), decoded.Pixels[i]) << "pixel " << i;
  }
}

TEST(DecodePicture, AnimatedGifShowsItsFirstFrame) {
  IndexedPicture red, blue;
  red.Width = blue.Width = 3;
  red.Height = blue.Height = 2;
  // Both frames share one palette and differ only in their indices, so a blue pixel can only come
  // from the second frame.
  red.Palette = blue.Palette = {{255, 0, 0}, {0, 0, 255}};
  red.Indices.assign(6, 0);
  blue.Indices.assign(6, 1);
  Picture decoded;
  std::string reason;
  ASSERT_EQ(0, Decode_Picture(Encode_Gif({red, blue}, 50), decoded, reason)) << reason;
  for (Colour c : decoded.Pixels) EXPECT_EQ((Colour{255, 0, 0}), c);
}

TEST(DecodePicture, RefusesGarbageDamageAndAbsurdSizesWithAReason) {
  std::string gif;
  ASSERT_EQ(0, Encode_Sample_Picture("RIN1.GIF", gif));
  std::string bmp;
  ASSERT_EQ(0, Encode_Sample_Picture("RIN3.BMP", bmp));
  // A valid header that claims 65535 x 65535 pixels.
  std::string huge_gif = gif;
  // A GIF keeps its width in bytes 6 and 7 and its height in 8 and 9, low byte first, so FF FF
  // reads as 65535.
  huge_gif[6] = huge_gif[7] = huge_gif[8] = huge_gif[9] = '\xFF';
  std::string huge_bmp = bmp;
  // A BMP keeps width and height as four bytes each from offset 18. 12288 is within
  // Max_Picture_Side, but 12288 x 12288 is 150994944 pixels, above the 16777216 of
  // Max_Picture_Pixels, so this row tests the second limit.
  huge_bmp.replace(18, 8, std::string("\x00\x30\x00\x00\x00\x30\x00\x00", 8));  // 12288 x 12288
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason_start;
  };
  const Case cases[] = {
      {"empty", "", "empty file"},
      {"text", "this is not a picture at all", "not a GIF or BMP picture"},
      {"png header", "\x89PNG\r\n\x1a\n0000000000000000", "not a GIF or BMP picture"},
      {"gif header only", gif.substr(0, 13), "damaged picture"},
      {"huge gif", huge_gif, "picture too large (65535 x 65535)"},
      {"huge bmp", huge_bmp, "picture too large (12288 x 12288)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture picture;
    std::string reason;
    EXPECT_EQ(1, Decode_Picture(c.bytes, picture, reason));
    // rfind from position 0 tests only the start, which leaves stb's own wording after "damaged
    // picture" open.
    EXPECT_EQ(0u, reason.rfind(c.reason_start, 0)) << reason;
    // A refused picture is left empty, not half filled.
    EXPECT_EQ(0, picture.Width);
  }
}

TEST(DecodePicture, PictureCutInItsPixelsShowsWhatIsThere) {
  for (const char* name : {"RIN3.BMP", "RIN1.GIF"}) {
    SCOPED_TRACE(name);
    std::string bytes;
    ASSERT_EQ(0, Encode_Sample_Picture(name, bytes));
    Picture picture;
    std::string reason;
    // Half the bytes still hold the whole header, so the picture keeps its full size.
    ASSERT_EQ(0, Decode_Picture(bytes.substr(0, bytes.size() / 2), picture, reason)) << reason;
    EXPECT_EQ(96, picture.Width);
    EXPECT_EQ(120, picture.Height);
  }
}

// Damaged files either decode to a consistent picture or give a reason;
// under the sanitizers this also shows that no read goes out of bounds.
TEST(DecodePicture, DamagedFilesNeverCrash) {
  // With this seed, the name and round in a failure message are enough to repeat it.
  std::mt19937 random(12);
  for (const char* name : {"RIN1.GIF", "RIN3.BMP", "MRIN3.GIF"}) {
    std::string original;
    ASSERT_EQ(0, Encode_Sample_Picture(name, original));
    for (int round = 0; round < 150; ++round) {
      std::string bytes = original;
      // Mostly the headers, where the sizes and tables are.
      for (int hits = 1 + random() % 6; hits > 0; --hits) {
        // Two times in three the hit falls in the first 64 bytes, otherwise anywhere.
        const size_t span = random() % 3 ? 64 : bytes.size();
        bytes[random() % span] = static_cast<char>(random());
      }
      // One round in four is also cut short, possibly to nothing, which must give "empty file".
      if (random() % 4 == 0) bytes.resize(random() % bytes.size());
      Picture picture;
      std::string reason;
      if (Decode_Picture(bytes, picture, reason) == 0) {
        ASSERT_GT(picture.Width, 0) << name << " round " << round;
        ASSERT_EQ(static_cast<size_t>(picture.Width) * picture.Height, picture.Pixels.size());
      } else {
        ASSERT_FALSE(reason.empty()) << name << " round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace wirlo
