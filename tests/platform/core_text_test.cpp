// DrawTextA on a grey ground, so that the opaque white box behind each line is
// visible; Windows-1252 round trips; bounded string formatting and copying.
#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>
#include <string>

#include "platform/qt/bridge.h"
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

using platform::testing::Image;

// Draws text on a window whose client area has been filled grey, then reads the picture back and
// judges the layout by its pixels: the box that is not grey, the first black column, the count of
// a colour. SetUp makes the window and holds its device context until TearDown, and the drawing
// calls and pixel helpers share that pair. The StringTest cases need no window and compare
// conversions and bounded copies directly.
constexpr COLORREF kGrey = RGB(128, 128, 128);

class TextTest : public CoreTest {
 protected:
  // Some tests call this again midway to get a clean ground. From then on window_ and dc_ mean the
  // new window, and Ink and FirstBlackColumn read that one.
  void SetUp() override {
    CoreTest::SetUp();
    window_ = MakeWindow(300, 200);
    dc_ = GetDC(window_);
    HBRUSH grey = CreateSolidBrush(kGrey);
    HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(dc_, grey);
    // The ellipse is far larger than the 300 by 200 client area, so it works as a fill. Its centre
    // is (150, 100) with half axes 550 and 500; for the corner (0, 0) the sum is about 0.07 +
    // 0.04, well below 1, so the corners are grey too.
    Ellipse(dc_, -400, -400, 700, 600);
    // The old pen and brush go back first, because a brush must not be deleted while a device
    // context still has it selected.
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(grey);
  }
  void TearDown() override {
    ReleaseDC(window_, dc_);
    CoreTest::TearDown();
  }
  // The smallest box holding every pixel that is not grey.
  RECT Ink(COLORREF ground = kGrey) const {
    const Image image = Picture(window_);
    // Starts inside out, so that the first differing pixel sets all four sides. If the picture is
    // all ground, right and bottom stay -1, which a test uses to show that nothing was drawn.
    RECT box = {image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.Pixel(x, y) == ground) continue;
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        // Right and bottom are exclusive, as in any RECT: a single pixel at (10, 10) gives {10,
        // 10, 11, 11}.
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
    }
    return box;
  }
  // Leftmost black pixel, the start of the glyphs.
  int FirstBlackColumn() const {
    const Image image = Picture(window_);
    // Columns form the outer loop, so the first hit is the leftmost. White box pixels do not
    // count, and -1 means there is no black at all.
    for (int x = 0; x < image.width; ++x) {
      for (int y = 0; y < image.height; ++y) {
        if (image.Pixel(x, y) == kBlack) return x;
      }
    }
    return -1;
  }
  // DT_CALCRECT only measures, so tests can ask for the height at any time without changing the
  // picture.
  int LineHeight() {
    RECT box = {0, 0, 300, 200};
    return DrawTextA(dc_, "X", -1, &box, DT_CALCRECT);
  }
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

TEST_F(TextTest, OpaqueWhiteBoxBehindTheTextOnlyAndBlackGlyphs) {
  RECT box = {10, 10, 200, 100};
  const int height = DrawTextA(dc_, "Hi", -1, &box, DT_EXPANDTABS | DT_WORDBREAK);
  EXPECT_EQ(height, LineHeight());
  // White differs from the grey ground, so this is the extent of the opaque box and not just of
  // the glyphs; that is why its edges can be compared exactly.
  const RECT ink = Ink();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 10);
  EXPECT_EQ(ink.bottom, 10 + height);
  EXPECT_LT(ink.right, 40);  // the box of the text, not of the rectangle
  const Image image = Picture(window_);
  EXPECT_GT(Count(image, kWhite, ink), 0);
  EXPECT_GT(Count(image, kBlack, ink), 0);
  // No antialiasing: the box holds only the two colours.
  const int area = (ink.right - ink.left) * (ink.bottom - ink.top);
  EXPECT_EQ(Count(image, kWhite, ink) + Count(image, kBlack, ink), area);
  // A capital letter fits a 16 × 16 box.
  RECT letter = {0, 0, 100, 100};
  DrawTextA(dc_, "W", -1, &letter, DT_CALCRECT);
  EXPECT_LE(letter.right, 16);
  EXPECT_LE(letter.bottom, 16);
}

TEST_F(TextTest, ClipsToTheRectangleUnlessToldNot) {
  RECT box = {10, 50, 40, 70};
  DrawTextA(dc_, "WWWWWWWWWWWW", -1, &box, DT_SINGLELINE);
  EXPECT_EQ(Ink().right, 40);
  EXPECT_EQ(Ink().bottom, 50 + LineHeight());
  // This goes over the clipped line without a fresh ground; the earlier ink ends at 40, so only
  // the new text can reach past 60.
  DrawTextA(dc_, "WWWWWWWWWWWW", -1, &box, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(Ink().right, 60);
}

TEST_F(TextTest, WordBreakWrapsAtWordsInsideTheWidth) {
  const int line = LineHeight();
  RECT wide = {0, 0, 300, 200};
  EXPECT_EQ(DrawTextA(dc_, "alpha beta gamma", -1, &wide, DT_WORDBREAK | DT_CALCRECT), line);
  RECT narrow = {0, 0, 60, 200};
  // No two of the words fit in 60 pixels together, so each takes its own line. DT_CALCRECT also
  // writes the measured width back into the rectangle.
  EXPECT_EQ(DrawTextA(dc_, "alpha beta gamma", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 3 * line);
  EXPECT_LE(narrow.right, 60);
  // Without DT_WORDBREAK only line breaks in the text make lines.
  RECT plain = {0, 0, 60, 200};
  EXPECT_EQ(DrawTextA(dc_, "alpha beta gamma", -1, &plain, DT_CALCRECT), line);
  // Both "\r\n" and "\n" count as one break, which makes three lines. The rectangle was changed by
  // the measurement before, but its width plays no part without DT_WORDBREAK.
  EXPECT_EQ(DrawTextA(dc_, "one\r\ntwo\nthree", -1, &plain, DT_CALCRECT), 3 * line);
  RECT drawn = {5, 5, 65, 200};
  DrawTextA(dc_, "alpha beta gamma", -1, &drawn, DT_WORDBREAK);
  EXPECT_EQ(Ink().bottom, 5 + 3 * line);
  EXPECT_LE(Ink().right, 65);
}

TEST_F(TextTest, TabsStopAtEightAverageCharacterWidths) {
  RECT box = {0, 20, 300, 60};
  DrawTextA(dc_, "X", -1, &box, DT_EXPANDTABS);
  const int plain = FirstBlackColumn();
  // A fresh ground is needed here: the first X would otherwise remain the leftmost black and hide
  // the tabbed one.
  SetUp();
  DrawTextA(dc_, "\tX", -1, &box, DT_EXPANDTABS);
  const int tabbed = FirstBlackColumn();
  // DejaVu Sans at 13 px averages 7 pixels a character (a layout's own
  // default stop would be at 80).
  EXPECT_EQ(tabbed - plain, 56);
  // Without DT_EXPANDTABS a tab is no wider than a space.
  RECT spaced = {0, 0, 300, 60}, tabbed2 = {0, 0, 300, 60};
  DrawTextA(dc_, "a b", -1, &spaced, DT_CALCRECT);
  DrawTextA(dc_, "a\tb", -1, &tabbed2, DT_CALCRECT);
  EXPECT_EQ(tabbed2.right, spaced.right);
}

TEST_F(TextTest, CentringAndVerticalCentringOnlyOnASingleLine) {
  const int line = LineHeight();
  RECT box = {0, 0, 200, 100};
  DrawTextA(dc_, "Hi", -1, &box, DT_CENTER);
  const RECT centred = Ink();
  // The margins may differ by one pixel when the space left is odd: a text 15 wide leaves 185,
  // split into 92 and 93.
  EXPECT_LE(std::abs((centred.left - 0) - (200 - centred.right)), 1);
  EXPECT_EQ(centred.top, 0);
  SetUp();
  EXPECT_EQ(DrawTextA(dc_, "Hi", -1, &box, DT_CENTER | DT_VCENTER), line);
  EXPECT_EQ(Ink().top, 0);  // DT_VCENTER alone does nothing
  SetUp();
  // With vertical centring the result is the distance from the top of the rectangle to the bottom
  // of the text, not the line height. For a line of 15 the text starts at 85 / 2 = 42 and the
  // result is 57.
  const int bottom = DrawTextA(dc_, "Hi", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EXPECT_EQ(Ink().top, (100 - line) / 2);
  EXPECT_EQ(bottom, (100 - line) / 2 + line);
}

TEST_F(TextTest, LengthCutsTheTextAndCalcRectMeasuresWithoutDrawing) {
  RECT full = {0, 0, 300, 100};
  RECT cut = full;
  DrawTextA(dc_, "He", -1, &full, DT_CALCRECT);
  DrawTextA(dc_, "Hello", 2, &cut, DT_CALCRECT);
  EXPECT_EQ(cut.right, full.right);
  EXPECT_GT(cut.right, 0);
  // Must come before any drawing call, since Ink gives -1 only for an untouched ground.
  EXPECT_EQ(Ink().right, -1);  // nothing drawn
  RECT box = {0, 0, 300, 100};
  EXPECT_EQ(DrawTextA(dc_, nullptr, -1, &box, 0), 0);
  EXPECT_EQ(DrawTextA(dc_, "x", -1, nullptr, 0), 0);
}

TEST_F(TextTest, TextColourAndBackgroundColourAreTheDcs) {
  // Both setters return the previous colour, so these lines also check the defaults of a new
  // context.
  EXPECT_EQ(SetTextColor(dc_, RGB(255, 0, 0)), kBlack);
  EXPECT_EQ(SetBkColor(dc_, RGB(0, 0, 255)), kWhite);
  RECT box = {10, 10, 200, 100};
  DrawTextA(dc_, "Hi", -1, &box, 0);
  const Image image = Picture(window_);
  const RECT ink = Ink();
  EXPECT_GT(Count(image, RGB(255, 0, 0), ink), 0);
  EXPECT_GT(Count(image, RGB(0, 0, 255), ink), 0);
  EXPECT_EQ(Count(image, kBlack, ink) + Count(image, kWhite, ink), 0);
}

TEST_F(TextTest, Windows1252TextSurvivesTitlesAndDrawsItsOwnGlyphs) {
  std::string all;
  // Runs over 224 characters, including the five bytes that Windows-1252 leaves unassigned, such
  // as 0x81. The counter is an int because a char could not pass 0xFF and end the loop.
  for (int c = 0x20; c <= 0xFF; ++c) all += static_cast<char>(c);
  ASSERT_TRUE(SetWindowTextA(window_, all.c_str()));
  char back[512];
  EXPECT_EQ(GetWindowTextA(window_, back, sizeof back), static_cast<int>(all.size()));
  EXPECT_EQ(std::string(back), all);
  char small[5];
  // Five bytes hold four characters and the terminator; the returned length leaves the terminator
  // out.
  EXPECT_EQ(GetWindowTextA(window_, small, sizeof small), 4);
  EXPECT_STREQ(small, " !\"#");
  // "é" (0xE9) and "e" draw different glyphs of the same box.
  RECT accented = {0, 0, 100, 100}, plain = {0, 0, 100, 100};
  DrawTextA(dc_, "K\xF6nisberg", -1, &accented, DT_CALCRECT);
  DrawTextA(dc_, "Konisberg", -1, &plain, DT_CALCRECT);
  EXPECT_EQ(accented.right, plain.right);
  RECT box = {0, 0, 100, 40};
  DrawTextA(dc_, "\xE9", -1, &box, 0);
  const Image e1 = Picture(window_);
  // The opaque box of the second letter replaces the first, so the pictures differ only if the
  // glyphs do.
  DrawTextA(dc_, "e", -1, &box, 0);
  const Image e2 = Picture(window_);
  EXPECT_NE(e1.pixels, e2.pixels);
}

// The conversions take a shorter way for most texts; every byte, alone and
// beside others, and every code unit up to 0xFF and some beyond still come out
// as the converter itself makes them.
TEST(StringTest, Windows1252ConversionsAgreeWithTheConverterForEveryByte) {
  QStringDecoder decoder("windows-1252");
  QStringEncoder encoder("windows-1252");
  ASSERT_TRUE(decoder.isValid() && encoder.isValid());
  // Starts at 1 because the texts end at the first zero byte.
  for (int c = 1; c <= 0xFF; ++c) {
    SCOPED_TRACE(c);
    const char alone[2] = {static_cast<char>(c), '\0'};
    // Puts the byte between plain ASCII and another high byte, so that mixed texts are compared as
    // well.
    const char among[5] = {'a', static_cast<char>(c), '\xE0', 'z', '\0'};
    for (const char* text : {alone, among}) {
      decoder.resetState();
      EXPECT_EQ(platform::FromCp1252(text), decoder.decode(QByteArrayView(text)));
    }
  }
  // Covers units equal to their byte (U+00E0), units in the range 0x80 to 0x9F, units whose byte
  // differs (U+20AC is 0x80) and one with no Windows-1252 byte (U+4E2D).
  for (const char16_t unit : {u'\u00E0', u'\u0080', u'\u009F', u'\u20AC', u'\u0152', u'\u4E2D'}) {
    const QString text = QStringLiteral("x") + QChar(unit) + QChar(u'\u00FF');
    encoder.resetState();
    EXPECT_EQ(platform::ToCp1252(text), QByteArray(encoder.encode(text))) << int(unit);
  }
  for (int unit = 1; unit <= 0xFF; ++unit) {
    const QString text(QChar(static_cast<char16_t>(unit)));
    encoder.resetState();
    EXPECT_EQ(platform::ToCp1252(text), QByteArray(encoder.encode(text))) << unit;
  }
}

TEST(StringTest, FormattingAndCopiesStayInsideTheirDestination) {
  char array[8];
  // The full text has 12 characters; the array keeps 7 and the terminator. Its size comes from the
  // array type, which the plain pointer below cannot offer.
  EXPECT_EQ(wsprintfA(array, "%s-%d", "abcdef", 12345), 7);
  EXPECT_STREQ(array, "abcdef-");
  char large[64];
  EXPECT_EQ(wsprintfA(large, "%d/%d", 3, 14), 4);
  EXPECT_STREQ(large, "3/14");
  char* pointer = large;
  EXPECT_EQ(wsprintfA(pointer, "%c%c", 'o', 'k'), 2);
  // Filled with x so that a missing terminator would show in the comparison.
  char copy[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(lstrcpynA(copy, "longer", sizeof copy), copy);
  EXPECT_STREQ(copy, "lon");
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenA("K\xF6n"), 3);
}

}  // namespace
}  // namespace core_test
