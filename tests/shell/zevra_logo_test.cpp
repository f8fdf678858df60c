// Bitmaps as the logo column holds them, and the current company's logo.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "shell/zevra_bitmap.h"
#include "shell/zevra_logo.h"
#include "support/module_test.h"

namespace shell {
namespace {

// Builds small BMP images byte by byte and checks which of them Bitmap::FromBytes accepts, then
// that LogotipoEmpresa gives back the image stored for the current company. PutLE writes numbers
// with the lowest byte first, so 54 in four bytes becomes 36 00 00 00 in hexadecimal. Bmp and
// CoreBmp use it to assemble valid pictures, and a tweak then alters header fields for a single
// row of the table. The database cases store such bytes through StoreLogo and expect them back
// unchanged, or null when there is nothing usable.
void PutLE(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A 3 x 2 bitmap of 24 bits per pixel with the 40-byte info header: rows of 9 bytes padded
// to 12. The tweak edits the bytes before they are read.
std::string Bmp(const std::function<void(std::string&)>& tweak = {}) {
    // 14 bytes of file header and 40 of info header make 54, and two rows of 12 bring the total to
    // 78. The zero fill also sets the fields not written below, such as the compression at offset
    // 30, where 0 means uncompressed.
    std::string bytes(54 + 12 * 2, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLE(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    PutLE(bytes, 10, 54, 4);  // pixel offset
    PutLE(bytes, 14, 40, 4);  // info header size
    PutLE(bytes, 18, 3, 4);   // width
    PutLE(bytes, 22, 2, 4);   // height
    PutLE(bytes, 26, 1, 2);   // planes
    PutLE(bytes, 28, 24, 2);  // bits per pixel
    // Runs after the fields are filled in, so that it can override them. A default-constructed
    // function tests false, so plain Bmp() skips the call.
    if (tweak)
        tweak(bytes);
    return bytes;
}

// The same picture with the old 12-byte header.
std::string CoreBmp() {
    // 14 bytes of file header and 12 of core header make 26, and the pixels bring it to 50. The
    // file size at offset 2 is left at 0, and the table still expects the picture to be accepted.
    std::string bytes(26 + 12 * 2, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLE(bytes, 10, 26, 4);
    PutLE(bytes, 14, 12, 4);
    // Width and height take two bytes each in this header, so the later fields sit at 20, 22 and
    // 24 instead of 22, 26 and 28.
    PutLE(bytes, 18, 3, 2);
    PutLE(bytes, 20, 2, 2);
    PutLE(bytes, 22, 1, 2);
    PutLE(bytes, 24, 24, 2);
    return bytes;
}

struct BitmapCase {
    const char* name;
    std::string bytes;
    bool isBitmap;
};

class BitmapTest : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapTest, Recognises) {
    std::unique_ptr<Bitmap> bitmap = Bitmap::FromBytes(GetParam().bytes);
    ASSERT_EQ(bitmap != nullptr, GetParam().isBitmap);
    // One pair of sizes serves all accepted rows because they are all 3 x 2. The top-down row
    // stores a height of -2 and must still report 2.
    if (bitmap) {
        EXPECT_EQ(bitmap->Width(), 3);
        EXPECT_EQ(bitmap->Height(), 2);
        EXPECT_EQ(bitmap->Bytes(), GetParam().bytes);
    }
}

// The cut rows keep 70 of the 78 bytes, which ends inside the pixels, and 30 of them, which ends
// inside the info header.
const BitmapCase kBitmapCases[] = {
    {"info_header_24_bits", Bmp(), true},
    {"top_down_rows", Bmp([](std::string& b) { PutLE(b, 22, static_cast<std::uint32_t>(-2), 4); }),
     true},
    {"core_header", CoreBmp(), true},
    {"rle8_pixels", Bmp([](std::string& b) {
         // Eight bits with compression 1 is RLE8, whose data length cannot be worked out from
         // width and height as it can for uncompressed rows.
         PutLE(b, 28, 8, 2);
         PutLE(b, 30, 1, 4);
     }),
     true},
    {"empty", "", false},
    {"png_signature", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'), false},
    {"pixels_cut_short", Bmp().substr(0, 70), false},
    {"header_cut_short", Bmp().substr(0, 30), false},
    {"zero_width", Bmp([](std::string& b) { PutLE(b, 18, 0, 4); }), false},
    {"zero_height", Bmp([](std::string& b) { PutLE(b, 22, 0, 4); }), false},
    {"two_planes", Bmp([](std::string& b) { PutLE(b, 26, 2, 2); }), false},
    {"three_bits_per_pixel", Bmp([](std::string& b) { PutLE(b, 28, 3, 2); }), false},
    {"jpeg_inside", Bmp([](std::string& b) { PutLE(b, 30, 4, 4); }), false},
    {"unknown_header_size", Bmp([](std::string& b) { PutLE(b, 14, 41, 4); }), false},
    {"pixels_inside_the_header", Bmp([](std::string& b) { PutLE(b, 10, 20, 4); }), false},
};

INSTANTIATE_TEST_SUITE_P(Cases, BitmapTest, ::testing::ValuesIn(kBitmapCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LogotipoEmpresaTest : public support::ModuleTest {
  protected:
    // Binds the bytes as a BLOB, so content that is no bitmap can be stored as well.
    void StoreLogo(int company, const std::string& bytes) {
        Session().execute("UPDATE ZEVRA_FIS.EMPRESA SET LOGOTIPO = :1 WHERE CODIGO_EMPRESA = :2",
                          {db::Value::blob(db::Bytes(bytes.begin(), bytes.end())), company});
    }
};

TEST_F(LogotipoEmpresaTest, TheCurrentCompanysBitmap) {
    StoreLogo(1, Bmp());
    SetCompany(1);
    // Discards the statements traced so far, so that the comparison below sees only what
    // LogotipoEmpresa sends.
    TakeTrace();
    std::unique_ptr<Bitmap> logo = LogotipoEmpresa();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Bytes(), Bmp());
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"SELECT LOGOTIPO FROM ZEVRA_FIS.EMPRESA\n"
                                                    " WHERE CODIGO_EMPRESA = "
                                                    "ZEVRA.PKG_ZEVRA.GET_EMPRESA\n"});
}

TEST_F(LogotipoEmpresaTest, NilWhenThereIsNoLogo) {
    Connect("ANA", std::nullopt);
    // Company 1 holds a valid bitmap from here on, so the first null below is due to the missing
    // current company and not to a missing logo.
    StoreLogo(1, Bmp());
    StoreLogo(2, "GIF89a, no bitmap");
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no current company: no row";
    SetCompany(2);
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "no bitmap";
    // Without a WHERE this also clears company 1, whose bitmap was valid until now.
    Session().execute("UPDATE ZEVRA_FIS.EMPRESA SET LOGOTIPO = NULL");
    SetCompany(1);
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "NULL";
}

}  // namespace
}  // namespace shell
