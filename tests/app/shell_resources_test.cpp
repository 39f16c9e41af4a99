// The resources as the platform reads them: the menu bar's tree with its texts
// in Windows-1252, and the icon file with its four images.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "app/algorithm_table.h"
#include "app/menu_bar.h"
#include "platform/resource_types.h"
#include "resources/resources.h"
#include "tests/app/support.h"

namespace {

// Renders one level of the menu from index on, read as the flat table nests: a
// popup's entries follow it and a level ends after the entry carrying MF_END.
// One entry a line, two spaces per level; a level the table leaves open says so.
void RenderLevel(const platform::MenuTemplate& menu, size_t& index, int depth, std::string& out) {
  while (index < menu.itemCount) {
    // index is shared by reference with the recursion, so when a submenu returns it already stands
    // past that submenu's last entry and this loop goes on with the popup's next sibling.
    const platform::MenuItemTemplate& item = menu.items[index++];
    out += std::string(2 * depth, ' ');
    // Separators are tested first so that their text is never read: building a std::string from a
    // null pointer is undefined.
    if (item.flags & MF_SEPARATOR) {
      out += "---\n";
    } else if (item.flags & MF_POPUP) {
      out += std::string(item.text) + "\n";
      RenderLevel(menu, index, depth + 1, out);
    } else {
      out += std::string(item.text) + " =" + std::to_string(item.id) + "\n";
    }
    // The end flag is looked at only after the recursion, because a popup can itself be the last
    // entry of its level. "&Help" closes the bar, yet its two items still have to be rendered
    // before the bar's level returns.
    if (item.flags & MF_END) return;
  }
  // Reached only when the entries run out before an MF_END. The extra line matches nothing in an
  // expected outline, so a badly closed table fails the comparison instead of passing unnoticed.
  out += "(level left open)\n";
}

// Renders the whole bar from entry 0 at depth 0. RenderLevel comes back at the bar's own MF_END,
// so an index short of itemCount means entries that no level owns.
std::string Outline(const platform::MenuTemplate& menu) {
  std::string out;
  size_t index = 0;
  RenderLevel(menu, index, 0, out);
  if (index != menu.itemCount) out += "(entries after the end of the bar)\n";
  return out;
}

// The Applicationi items after the six the program started with, as Outline
// renders them: a submenu per theme, whose items come from the table of
// algorithm commands, which its own test holds to the menu.
std::string LaterAlgorithmItems() {
  std::string out = "  ---\n";
  for (const ThemeMenu& theme : AlgorithmThemes()) {
    out += "  " + std::string(theme.menuText) + "\n";
    bool first = true;
    for (const AlgorithmCommand& command : AlgorithmCommands()) {
      // The commands are walked once per theme and filtered, so within a submenu they keep the
      // table's order even if the table mixes themes.
      if (command.theme != theme.theme) continue;
      // A separator asked for by a submenu's first command is dropped, since first stays true
      // until one command has been written and a submenu must not open with a line.
      if (command.separatorBefore && !first) out += "    ---\n";
      out += "    " + std::string(command.menuText) + " =" + std::to_string(command.id) + "\n";
      first = false;
    }
  }
  return out;
}

TEST(MenuResourceTest, TheBarHoldsTheItalianMenusInOrder) {
  EXPECT_STREQ(kVerticelloMenu.name, "VERTICELLO");
  EXPECT_EQ(kVerticelloMenu.language, 0x0410);
  // One comparison holds texts, order, nesting and identifiers together. Indentation is two spaces
  // per level, so "&Orientato" at depth 2 has four, and the tab before a shortcut is part of the
  // text compared.
  EXPECT_EQ(Outline(kVerticelloMenu),
            "&File\n"
            "  &Clear =18\n"
            "  &Nuovo Grafo\n"
            "    &Non Orientato =258\n"
            "    &Orientato =1\n"
            "    NonPesato =257\n"
            "    &Pesato =2\n"
            "  ---\n"
            "  N&uovo\tCtrl+N =40100\n"
            "  &Apri...\tCtrl+O =40101\n"
            "  Sa&lva\tCtrl+S =40102\n"
            "  &Save As...\tCtrl+Maiusc+S =20\n"
            "  ---\n"
            "  &Print\tCtrl+P =19\n"
            "  &Esporta immagine... =40103\n"
            "  Esporta Tik&Z... =40104\n"
            "  Esporta &DOT... =40105\n"
            "  Esporta pass&i... =40106\n"
            "  ---\n"
            "  E&xit\tCtrl+Q =21\n"
            "&Edit\n"
            "  Aggiungi &Vertice =33\n"
            "  Aggiungi &Arco =34\n"
            "  S&posta Vertice =40200\n"
            "  &Elimina\tCanc =40201\n"
            "  &Modifica Peso =40202\n"
            "  Scegli S&orgente =40301\n"
            "  Scegli &Destinazione =40302\n"
            "  ---\n"
            "  A&nnulla\tCtrl+Z =40203\n"
            "  &Ripeti\tCtrl+Y =40204\n"
            "  ---\n"
            "  Completa il Grafo =40005\n"
            "  Snap To Grid =40008\n"
            "&Grafo\n"
            "  &Matrice di Adiacenza =40550\n"
            "  Modifica come &Testo... =40551\n"
            "  &Incolla grafo\tCtrl+Maiusc+V =40552\n"
            "  ---\n"
            "  &Genera\n"
            "    &Completo K_n... =40560\n"
            "    C&iclo C_n... =40561\n"
            "    Ca&mmino P_n... =40562\n"
            "    &Stella... =40563\n"
            "    &Ruota... =40564\n"
            "    &Griglia m \xD7 n... =40565\n"
            "    &Bipartito completo K_m,n... =40566\n"
            "    &Petersen... =40567\n"
            "    ---\n"
            "    Cas&uale G(n, p)... =40568\n"
            "    &Albero casuale... =40569\n"
            "    &DAG casuale... =40570\n"
            "  &Disponi\n"
            "    In &cerchio =40580\n"
            "    A &griglia =40581\n"
            "    A &livelli (DAG) =40582\n"
            "    A &forze =40583\n"
            "&Applicationi\n"
            "  Graph &Info =49\n"
            "  &BFS =51\n"
            "  &DFS =50\n"
            "  Bellmann Ford =40009\n"
            "  ---\n"
            "  Colorabilit\xE1 =40010\n"
            "  Clique =40011\n" +
                LaterAlgorithmItems() +
                "  ---\n"
                "  Passo a &Passo =40300\n"
                "  Pre&vedi =40303\n"
                "&Visualizza\n"
                "  &Ingrandisci\tCtrl++ =40500\n"
                "  &Riduci\tCtrl+- =40501\n"
                "  &Adatta alla finestra\tCtrl+0 =40502\n"
                "  &Dimensione reale\tCtrl+1 =40503\n"
                "&Help\n"
                "  &Help...\tF1 =241\n"
                "  &About Verticello ...Lucevolo... =242\n");
  // The table itself carries no check marks or greyed items. The marks seen after start-up, such
  // as the one on IDM_DIRECTED, are therefore set while the program runs.
  for (size_t i = 0; i < kVerticelloMenu.itemCount; ++i) {
    EXPECT_EQ(kVerticelloMenu.items[i].flags & (MF_CHECKED | MF_GRAYED), 0u) << i;
  }
  // LaterAlgorithmItems takes the submenu names from this same table, so a renaming made in both
  // places would pass the outline. Spelling the four names out here pins them and their order.
  std::string themes;
  for (const ThemeMenu& theme : AlgorithmThemes()) themes += std::string(theme.menuText) + ";";
  EXPECT_EQ(themes, "&Cammini;&Alberi;&Struttura;&Flussi;");
}

// Alt+letter must lead to one item only: within each level of the menu, no two
// entries share a mnemonic (case does not matter).
void CheckMnemonics(const platform::MenuTemplate& menu, size_t& index, const std::string& level) {
  // The map is local to one call, so a letter may come back on another level: "&Applicationi" on
  // the bar does not clash with "&Apri" inside File.
  std::map<char, std::string> taken;
  while (index < menu.itemCount) {
    const platform::MenuItemTemplate& item = menu.items[index++];
    const std::string text = item.text != nullptr ? item.text : "";
    const size_t amp = text.find('&');
    // Entries without an ampersand, such as "NonPesato", claim no letter, and an ampersand at the
    // very end has no letter after it to read.
    if (amp != std::string::npos && amp + 1 < text.size()) {
      // Texts are Windows-1252, where accented letters can be negative as plain char. tolower is
      // undefined for such values, hence the cast to unsigned char first.
      const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(text[amp + 1])));
      // emplace leaves an existing entry alone and returns it, so on a clash where->second is the
      // earlier text and the message names both rivals.
      const auto [where, fresh] = taken.emplace(key, text);
      EXPECT_TRUE(fresh) << level << ": \"" << text << "\" and \"" << where->second << "\"";
    }
    // The descent also moves index past the popup's entries. Without it they would be taken for
    // members of this level and report false clashes.
    if (item.flags & MF_POPUP) CheckMnemonics(menu, index, text);
    if (item.flags & MF_END) return;
  }
}

TEST(MenuResourceTest, NoTwoEntriesOfAMenuShareAMnemonic) {
  size_t index = 0;
  CheckMnemonics(kVerticelloMenu, index, "the bar");
}

uint32_t Read32(const unsigned char* p) {
  // Little-endian, one byte at a time, so p needs no alignment. The top byte is widened to
  // unsigned before its shift, as a value of 0x80 or more would not fit in a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

TEST(IconResourceTest, HoldsFourImagesWithTheirSizesAndColourDepths) {
  EXPECT_STREQ(kVerticelloIcon.name, "VERTICELLO");
  EXPECT_EQ(kVerticelloIcon.language, 0x0410);
  const unsigned char* ico = kVerticelloIcon.icoData;
  const size_t size = kVerticelloIcon.icoSize;
  // A 6-byte header and four 16-byte directory entries make 70 bytes. This is an ASSERT because
  // the reads below rely on them being there.
  ASSERT_GE(size, 6u + 4 * 16);
  EXPECT_EQ(Read16(ico), 0);
  EXPECT_EQ(Read16(ico + 2), 1) << "an icon, not a cursor";
  ASSERT_EQ(Read16(ico + 4), 4);

  const struct {
    int side;
    int bits;
  } expected[] = {{32, 4}, {16, 4}, {48, 8}, {32, 8}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const unsigned char* entry = ico + 6 + 16 * i;
    const int side = expected[i].side;
    const int bits = expected[i].bits;
    EXPECT_EQ(entry[0], side);
    EXPECT_EQ(entry[1], side);
    // The colour count is a single byte: 16 fits for 4-bit images, while the 256 colours of an
    // 8-bit image do not and are written as 0.
    EXPECT_EQ(entry[2], bits == 4 ? 16 : 0);
    EXPECT_EQ(Read16(entry + 6), bits);
    const uint32_t bytes = Read32(entry + 8);
    const uint32_t offset = Read32(entry + 12);
    ASSERT_LE(offset + bytes, size);

    const unsigned char* image = ico + offset;
    EXPECT_EQ(Read32(image), 40u);
    EXPECT_EQ(static_cast<int>(Read32(image + 4)), side);
    // The header's height counts the colour rows and the mask rows stacked together, so a 32-pixel
    // icon states 64.
    EXPECT_EQ(static_cast<int>(Read32(image + 8)), 2 * side);
    EXPECT_EQ(Read16(image + 14), bits);
    // Rows of both bitmaps are padded to whole 32-bit words. For side 48 at 8 bits a colour row
    // takes 48 bytes, and a mask row of 48 bits is rounded up to 8 bytes.
    const uint32_t xorRow = ((side * bits + 31) / 32) * 4;
    const uint32_t andRow = ((side + 31) / 32) * 4;
    const uint32_t palette = 4u << bits;
    // Worked for side 32 at 4 bits: 40 for the header, 64 for the palette and 32 rows of 16 + 4
    // bytes give 744. Equality also means that nothing trails the mask.
    ASSERT_EQ(bytes, 40 + palette + side * (xorRow + andRow));

    // Some pixels drawn, some clear: a picture on a transparent ground.
    const unsigned char* mask = image + 40 + palette + side * xorRow;
    int clear = 0;
    for (int y = 0; y < side; ++y) {
      // A set mask bit is a transparent pixel, and the leftmost pixel is the high bit: x = 9 reads
      // byte 1 shifted by 6. Only the total counts, so the order of the rows does not matter.
      for (int x = 0; x < side; ++x) clear += (mask[y * andRow + x / 8] >> (7 - x % 8)) & 1;
    }
    EXPECT_GT(clear, side * side / 4);
    EXPECT_LT(clear, side * side * 3 / 4);
  }
}

TEST(IconResourceTest, TheProgramFindsItsIconAndMenuByTheApplicationsName) {
  app_test::ResetProgram();
  HINSTANCE instance = app_test::ProgramInstance();
  EXPECT_NE(LoadIconA(instance, "Verticello"), nullptr);
  // The resources are named in capitals and asked for in mixed case, which works because resource
  // names are matched without regard to case.
  EXPECT_NE(LoadMenuA(instance, "Verticello"), nullptr);
}

}  // namespace
