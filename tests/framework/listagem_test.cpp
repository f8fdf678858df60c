// The grid listings rendered to PDF and read back with the poppler tools: where each column
// prints and how it is aligned, the turn to landscape and the columns left out, and the
// company logo in the header.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "framework/listagem.h"
#include "framework/listagem5.h"
#include "framework/relatorio_default.h"
#include "report/pdf_device.h"
#include "rtl/datetime.h"
#include "support/module_test.h"
#include "support/temp_dir.h"
#include "ui/cx_grid.h"
#include "ui/db_grid.h"
#include "ui/form.h"

namespace {

using framework::ReportBase;
using framework::TF_Listagem;
using framework::TF_Listagem5;
using report::Screen;

constexpr double kMargin = report::Mm(10);  // the page's left margin

// Runs the command through the shell and collects its standard output; the unique_ptr closes the
// pipe on each way out. The exit status is not looked at: a tool that fails or is not installed
// yields an empty text, which shows up later as words not found.
std::string RunTool(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop. The last block is usually
    // shorter than the buffer, so exactly n bytes are appended.
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) {
        out.append(buffer, n);
    }
    return out;
}

// A printed word and its box in points. y is measured from the top of the page, so a word further
// down has the larger yMin.
struct Word {
    std::string text;
    double xMin, xMax, yMin;
};

// Every word of the first page with its box, as pdftotext -bbox gives it.
std::vector<Word> Words(const std::string& pdf) {
    // The single quotes keep a path with spaces together as one argument of the shell command.
    const std::string html = RunTool("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
    // The raw string carries its own delimiter because the pattern contains a closing parenthesis
    // followed by a quote, which would end a plain one. Being static, the expression is compiled
    // once.
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        // The groups come in the order of the attributes, xMin, yMin, xMax and then the text,
        // while Word takes text, xMin, xMax, yMin; hence 4, 1, 3, 2.
        words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[3]), std::stod((*it)[2])});
    }
    return words;
}

// Compares whole words exactly and returns the first match, or null when the word is not printed.
// The pointer leads into the given vector, so callers keep the result of Words in a variable for
// as long as they use it. Since pdftotext splits at spaces, a text looked up here must be a single
// word.
const Word* FindWord(const std::vector<Word>& words, const std::string& text) {
    for (const Word& w : words) {
        if (w.text == text) {
            return &w;
        }
    }
    return nullptr;
}

// A dataset of one row with a column of each kind the listings align differently.
struct Rows {
    // The set is declared before the source, so the source that points to it is destroyed first.
    data::TClientDataSet set;
    data::TDataSource source;
    Rows() {
        auto& defs = set.FieldDefs();
        defs.Add("CODIGO", data::TFieldType::ftInteger);
        defs.Add("NOME", data::TFieldType::ftString, 20);
        defs.Add("DATA", data::TFieldType::ftDate);
        defs.Add("MOMENTO", data::TFieldType::ftDateTime);
        defs.Add("VALOR", data::TFieldType::ftFloat);
        set.CreateDataSet();
        set.Append();
        // kValues holds these values as they are expected in print: 2026-02-01, for instance,
        // becomes 01/02/2026. A change here needs the same change there.
        set.FieldByName("CODIGO").SetAsInteger(7);
        set.FieldByName("NOME").SetAsString("Parafuso");
        set.FieldByName("DATA").SetAsDateTime(rtl::EncodeDate(2026, 2, 1));
        set.FieldByName("MOMENTO").SetAsDateTime(rtl::EncodeDate(2026, 3, 4));
        set.FieldByName("VALOR").SetAsFloat(12);
        set.Post();
        source.SetDataSet(&set);
    }
};

// A column to build, the same for a data grid and a pack view; the width is in screen units.
struct ColumnSpec {
    std::string caption;
    std::string field;
    int width;
};

// Supplies the listing tests with grids over the single row of rows_ and with the PDF export. The
// grids and views are created with owner_ as their owner, so the tests do not delete them.
class ListingTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the grids and views go while the source
    // they point to still exists.
    void TearDown() override { owner_->Free(); }

    // Adds the columns in the order given, which is also the order in which the listings print
    // them.
    ui::TDBGrid& Grid(const std::vector<ColumnSpec>& columns) {
        auto* grid = new ui::TDBGrid(owner_);
        grid->SetDataSource(&rows_.source);
        for (const ColumnSpec& wanted : columns) {
            ui::TColumn& column = grid->Columns().Add();
            column.Title.Caption = wanted.caption;
            column.FieldName = wanted.field;
            column.Width = wanted.width;
        }
        // The columns were filled field by field through references, so the grid is told once at
        // the end.
        grid->Columns().Changed();
        return *grid;
    }

    // Works for the table view and the banded one alike: both offer the same calls, and auto takes
    // whichever column type CreateColumn returns.
    template <class View>
    View& PackView(const std::vector<ColumnSpec>& columns) {
        auto* view = new View(owner_);
        view->SetDataSource(&rows_.source);
        for (const ColumnSpec& wanted : columns) {
            auto& column = view->CreateColumn();
            column.Caption = wanted.caption;
            column.FieldName = wanted.field;
            column.Width = wanted.width;
        }
        view->Changed();
        return *view;
    }

    std::string Pdf(ReportBase& listing) {
        // The counter gives each export its own file, so a test can print several listings and
        // read them afterwards; the first is listagem1.pdf.
        const std::string path = dir_.file("listagem" + std::to_string(++count_) + ".pdf");
        report::ExportPdf(listing.Report, path);
        return path;
    }

    Rows rows_;
    ui::TForm* owner_ = ui::CreateForm<ui::TForm>(nullptr);
    support::TempDir dir_;
    int count_ = 0;
};

// The order of the columns is the index used by kAlignmentCases and kValues, and ColumnLeft and
// ColumnRight rely on the width of 100.
const std::vector<ColumnSpec> kEveryKind = {{"Codigo", "CODIGO", 100},
                                            {"Nome", "NOME", 100},
                                            {"Data", "DATA", 100},
                                            {"Momento", "MOMENTO", 100},
                                            {"Valor", "VALOR", 100}};

// Where column n (from 0) of kEveryKind lies on the page, in points.
double ColumnLeft(int n) {
    // Each column takes its 100 units and a gap of 10, and the first starts 1 unit in. Column 2
    // therefore begins at 1 + 2 * 110 = 221 screen units from the margin and ends at 321.
    return kMargin + Screen(1 + n * 110);
}
double ColumnRight(int n) {
    return ColumnLeft(n) + Screen(100);
}

// Checks the one edge that the alignment fixes, since the other depends on the length of the text;
// 3 points of play allow for the glyphs' own side space. A missing word ends this helper before
// the pointer is used, but the calling test goes on with its next check.
void ExpectAligned(const Word* word, int column, bool right, const std::string& what) {
    ASSERT_NE(word, nullptr) << what << " is not printed";
    if (right) {
        EXPECT_NEAR(word->xMax, ColumnRight(column), 3) << what << " ends at the column's right";
    } else {
        EXPECT_NEAR(word->xMin, ColumnLeft(column), 3) << what << " starts at the column's left";
    }
}

// What to expect of one column type. The side differs by the kind of grid, so each kind has its
// own flag.
struct AlignmentCase {
    const char* name;
    int column;
    bool rightInDataGrid;
    bool rightInPackView;
};

// Numbers go right and dates left on both kinds of grid; text and date with time go left from a
// data grid but right from a pack view.
const AlignmentCase kAlignmentCases[] = {
    {"integer", 0, true, true},    {"text", 1, false, true}, {"date", 2, false, false},
    {"date_time", 3, false, true}, {"float", 4, true, true},
};

const char* const kValues[] = {"7", "Parafuso", "01/02/2026", "04/03/2026", "12"};

TEST_F(ListingTest, Listagem5AlignsByColumnTypeOnEachKindOfGrid) {
    TF_Listagem5 fromGrid;
    fromGrid.CriaRelatorio(Grid(kEveryKind));
    TF_Listagem5 fromView;
    fromView.CriaRelatorio(PackView<ui::TcxGridDBTableView>(kEveryKind));
    const std::vector<Word> gridWords = Words(Pdf(fromGrid));
    const std::vector<Word> viewWords = Words(Pdf(fromView));

    for (const AlignmentCase& c : kAlignmentCases) {
        const std::string caption = kEveryKind[c.column].caption;
        // All the cases run within one test, so the trace adds the case's name to a failure.
        SCOPED_TRACE(c.name);
        ExpectAligned(FindWord(gridWords, caption), c.column, c.rightInDataGrid, "grid caption");
        ExpectAligned(FindWord(gridWords, kValues[c.column]), c.column, c.rightInDataGrid,
                      "grid value");
        ExpectAligned(FindWord(viewWords, caption), c.column, c.rightInPackView, "view caption");
        ExpectAligned(FindWord(viewWords, kValues[c.column]), c.column, c.rightInPackView,
                      "view value");
    }
}

// TF_Listagem keeps the alignment of a title apart from that of its column, so Nome gets opposite
// sides for the two, to show that neither is taken for the other.
TEST_F(ListingTest, ListagemTakesTheVisibleColumnsWithTitleAndColumnAlignment) {
    ui::TDBGrid& grid =
        Grid({{"Codigo", "CODIGO", 100}, {"Escondida", "VALOR", 100}, {"Nome", "NOME", 100}});
    grid.Columns()[1].Visible = false;
    grid.Columns()[2].Title.Alignment = ui::TAlignment::taRightJustify;
    grid.Columns()[2].Alignment = ui::TAlignment::taLeftJustify;
    grid.Columns().Changed();
    TF_Listagem listing;
    listing.CriaRelatorio(grid);
    const std::vector<Word> words = Words(Pdf(listing));

    EXPECT_EQ(FindWord(words, "Escondida"), nullptr) << "a hidden column is not listed";
    // No alignment was set for Codigo: its title starts at the left while the integer below it
    // ends at the right.
    ExpectAligned(FindWord(words, "Codigo"), 0, false, "a left title");
    ExpectAligned(FindWord(words, "7"), 0, true, "an integer column without an alignment");
    // The hidden column leaves no gap, so Nome, third in the grid, prints in position 1, from 111
    // to 211 units.
    ExpectAligned(FindWord(words, "Nome"), 1, true, "a right title");
    ExpectAligned(FindWord(words, "Parafuso"), 1, false, "a left column");
    EXPECT_TRUE(listing.ColumnHeaderBand1->Elements()[0]->Font().bold);
}

TEST_F(ListingTest, PackViewsListEveryColumnOrTheBandedViewsVisibleOnes) {
    const std::vector<ColumnSpec> columns = {{"Codigo", "CODIGO", 100}, {"Nome", "NOME", 100}};
    auto& table = PackView<ui::TcxGridDBTableView>(columns);
    // The first column is hidden in both views, so that the two listings differ by nothing but the
    // kind of view.
    table.Columns(0).Visible = false;
    auto& banded = PackView<ui::TcxGridDBBandedTableView>(columns);
    banded.Columns(0).Visible = false;
    banded.Changed();
    table.Changed();

    TF_Listagem5 fromTable;
    fromTable.CriaRelatorio(table);
    TF_Listagem5 fromBanded;
    fromBanded.CriaRelatorio(banded);
    const std::vector<Word> tableWords = Words(Pdf(fromTable));
    const std::vector<Word> bandedWords = Words(Pdf(fromBanded));
    EXPECT_NE(FindWord(tableWords, "Codigo"), nullptr) << "the table view lists every column";
    EXPECT_EQ(FindWord(bandedWords, "Codigo"), nullptr) << "the banded view the visible ones";
    // Nome moves up to position 0 because the hidden Codigo takes no room, and it ends at the
    // right as text from a pack view does.
    ExpectAligned(FindWord(bandedWords, "Nome"), 0, true, "the first visible banded column");
}

TEST_F(ListingTest, WithoutADataSetNothingIsAdded) {
    // The grid has a column but no data source. It stands on the stack and is gone before TearDown
    // frees the form that owns it.
    ui::TDBGrid grid(owner_);
    grid.Columns().Add().FieldName = "NOME";
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid);
    EXPECT_TRUE(listing.ColumnHeaderBand1->Elements().empty());
    EXPECT_EQ(listing.DetailBand1->Source(), nullptr);
}

// One set of column widths in screen units and what the page should become. The test reads listed
// with the index of widths, so both need the same length.
struct WidthCase {
    const char* name;
    std::vector<int> widths;
    bool landscape;
    std::vector<bool> listed;
};

// googletest finds this overload through its argument's type and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const WidthCase& c, std::ostream* out) {
    *out << c.name;
}

class ListingWidthTest : public ListingTest, public ::testing::WithParamInterface<WidthCase> {};

// Portrait holds 718 screen units, landscape 1046; columns sit 10 apart from 1.
TEST_P(ListingWidthTest, TurnsToLandscapeAndLeavesOutWhatDoesNotFit) {
    const WidthCase& c = GetParam();
    // One caption per column, so a case can have at most four widths. The captions are distinct
    // single words because they alone tell the columns apart: each column shows the field NOME.
    static const char* const captions[] = {"Alfa", "Beta", "Gama", "Eta"};
    std::vector<ColumnSpec> columns;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        columns.push_back({captions[i], "NOME", c.widths[i]});
    }
    TF_Listagem5 listing;
    listing.CriaRelatorio(Grid(columns));
    const std::string pdf = Pdf(listing);
    const std::vector<Word> words = Words(pdf);

    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    // pdfinfo gives the page size in points, width first; for A4 that is 595 x 842, swapped when
    // the page is turned.
    EXPECT_NE(info.find(c.landscape ? "842 x 595" : "595 x 842"), std::string::npos) << info;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
        // A column left out gives its place to the next. With 500, 500, 500, 25 the first two lie
        // at 1 to 501 and 511 to 1011; the third would end at 1521, past 1046, and is dropped; the
        // last then starts at 1021 and ends at exactly 1046, so it is listed.
        EXPECT_EQ(FindWord(words, captions[i]) != nullptr, c.listed[i]) << captions[i];
    }
    // The right part of the header follows the page's edge, which moves by 1046 - 718 = 328 units
    // on a turned page.
    const double shift = c.landscape ? Screen(328) : 0;
    const Word* issued = FindWord(words, "Emissão:");
    const Word* page = FindWord(words, "Página:");
    ASSERT_TRUE(issued && page);
    EXPECT_NEAR(issued->xMin, kMargin + Screen(440) + shift, 1);
    EXPECT_NEAR(page->xMin, kMargin + Screen(614) + shift, 1);
    EXPECT_NEAR(FindWord(words, "ZEVRA")->xMin, kMargin, 1) << "the product line stays";
}

// The total runs from 1 with gaps of 10. Three columns of 230 end at 711 and stay in portrait; one
// of 717 ends at 718 and just fits, while 718 ends at 719 and turns the page. A first column of
// 1200 fits neither way, yet the 100 after it is still listed.
const WidthCase kWidthCases[] = {
    {"fits_portrait", {230, 230, 230}, false, {true, true, true}},
    {"ends_at_the_portrait_edge", {717}, false, {true}},
    {"one_unit_past_portrait", {718}, true, {true}},
    {"turns_landscape", {300, 300, 300}, true, {true, true, true}},
    {"drops_the_column_past_landscape", {500, 500, 500}, true, {true, true, false}},
    {"a_later_narrow_column_still_fits", {500, 500, 500, 25}, true, {true, true, false, true}},
    {"wider_than_landscape", {1200, 100}, true, {false, true}},
};

// The case's name becomes part of the test's name, so it may hold letters, digits and underscores
// alone and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Widths, ListingWidthTest, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The frame of a report that turns its page, names the user and lists its filters: the table
// two lines a row beside the logo, the user after the product line, the right part at the
// landscape page's edge; a second table replaces the first.
TEST_F(ListingTest, TheFrameHoldsAUserAndATableOfCaptionsOnATurnedPage) {
    framework::TF_Relatorio_Default report;
    report.QRLabel1->SetText("Relatorio");
    report.SetOrientation(report::Orientation::Landscape);
    report.SetUser("ANA");
    // This table is set to be replaced by the next call; its captions are looked for again below
    // and must be gone.
    report.SetHeaderLines({{"Antigo:", "x"}, {"Velho:", "y"}, {"Sobra:", "z"}});
    report.SetHeaderLines({{"Empresa:", "Zevra"}, {"Fornecedor:", "Todos"}, {"Material:", "Sal"}});
    const std::vector<Word> words = Words(Pdf(report));

    const double width = Screen(1047);
    // The logo takes the first 160 units and two pairs share the rest of a row: (1047 - 160) / 2 =
    // 443.5, so the second pair starts 603.5 units from the margin.
    const double column = (width - Screen(160)) / 2;
    const Word* empresa = FindWord(words, "Empresa:");
    const Word* fornecedor = FindWord(words, "Fornecedor:");
    const Word* material = FindWord(words, "Material:");
    ASSERT_TRUE(empresa && fornecedor && material);
    EXPECT_NEAR(empresa->xMin, kMargin + Screen(160), 1);
    EXPECT_NEAR(fornecedor->xMin, kMargin + Screen(160) + column, 1) << "beside the first";
    EXPECT_NEAR(fornecedor->yMin, empresa->yMin, 1);
    EXPECT_NEAR(material->xMin, empresa->xMin, 1) << "the third starts the next row";
    // The third pair starts a second row, 14 screen units below the first.
    EXPECT_NEAR(material->yMin - empresa->yMin, Screen(14), 1);
    for (const char* gone : {"Antigo:", "Velho:", "Sobra:"})
        EXPECT_EQ(FindWord(words, gone), nullptr) << gone;
    EXPECT_NEAR(FindWord(words, "Relatorio")->xMax, kMargin + width, 2) << "title at the edge";
    EXPECT_NEAR(FindWord(words, "Usuário:")->xMin, kMargin + Screen(206), 1);
    EXPECT_NE(FindWord(words, "ANA"), nullptr);
    EXPECT_NEAR(FindWord(words, "Emissão:")->xMin, kMargin + width - Screen(278), 1);
    EXPECT_NEAR(FindWord(words, "Página:")->xMin, kMargin + width - Screen(104), 1);
}

// A bitmap of width by 2 pixels, 24 bits a pixel, all black: as the logo column stores them.
std::string BlackBitmap(int width) {
    // Rows of a bitmap are padded to a multiple of 4 bytes: a width of 6 needs 18 bytes and gets
    // 20, a width of 9 needs 27 and gets 28.
    const int row = (width * 3 + 3) / 4 * 4;
    // The zeros give the black pixels and also the header fields that are not written below. A
    // width of 6 makes 54 + 2 * 20 = 94 bytes.
    std::string bytes(54 + row * 2, '\0');
    auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            // Bitmap headers are little-endian, so the lowest byte goes first: 94 in four bytes is
            // stored as 5E 00 00 00. The shift binds tighter than the mask.
            bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file header gets the total size and the offset of the pixels, 54; then the info header
    // gets its own length of 40, the width, the height of 2, one plane and 24 bits a pixel.
    put(2, static_cast<std::uint32_t>(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bytes;
}

// The images of a PDF's first page as pdfimages lists them: one "width x height" a picture.
std::vector<std::string> PdfImages(const std::string& pdf) {
    const std::string list = RunTool("pdfimages -f 1 -l 1 -list '" + pdf + "'");
    // A line counts when it starts with page 1, the image's number and its type; the two numbers
    // after them are width and height. The table's heading lines do not match.
    static const std::regex row(R"(^\s*1\s+\d+\s+\w+\s+(\d+)\s+(\d+))");
    std::vector<std::string> sizes;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = list.find('\n', start);
        // Without a final line break end is npos, and substr then takes all that is left; start is
        // set to the size of the list below, which ends the loop.
        const std::string line = list.substr(start, end - start);
        std::smatch m;
        if (std::regex_search(line, m, row)) {
            sizes.push_back(m[1].str() + "x" + m[2].str());
        }
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return sizes;
}

// Prints listings against the test database, where company 1 carries the logo. LogoReads counts
// the statements that fetch it, so a test can tell how often a report went to the database.
class ListingLogoTest : public support::ModuleTest {
  protected:
    void StoreLogo(const std::string& bytes) {
        Session().execute("UPDATE ZEVRA_FIS.EMPRESA SET LOGOTIPO = :1 WHERE CODIGO_EMPRESA = 1",
                          {db::Value::blob(db::Bytes(bytes.begin(), bytes.end()))});
    }
    std::string Pdf(ReportBase& listing) {
        const std::string path = dir_.file("logo" + std::to_string(++count_) + ".pdf");
        report::ExportPdf(listing.Report, path);
        return path;
    }
    // TakeTrace hands over the statements traced since its last call, so each count covers just
    // what ran since then. The comparison adds 1 for a statement that reads the logo and 0 for
    // another.
    int LogoReads() {
        int reads = 0;
        for (const std::string& sql : TakeTrace()) {
            reads += sql.find("SELECT LOGOTIPO") != std::string::npos;
        }
        return reads;
    }
    int count_ = 0;
};

TEST_F(ListingLogoTest, PrintsTheCompanysLogoReadOncePerReport) {
    StoreLogo(BlackBitmap(6));
    SetCompany(1);
    // Discards what was traced while the logo was stored and the company set, so that the count
    // below starts with the listing.
    TakeTrace();
    TF_Listagem5 listing;
    const std::string first = Pdf(listing);
    const std::string second = Pdf(listing);
    EXPECT_EQ(LogoReads(), 1) << "read before the first print only";
    EXPECT_EQ(PdfImages(first), std::vector<std::string>{"6x2"});
    EXPECT_EQ(PdfImages(second), std::vector<std::string>{"6x2"});

    // A new report object has to read the logo again; it is printed just for that, and its file is
    // not looked at.
    TF_Listagem other;
    Pdf(other);
    EXPECT_EQ(LogoReads(), 1) << "each report object reads it once";
}

TEST_F(ListingLogoTest, KeepsTheDesignPictureWithoutALogo) {
    // An empty text means that the column is set to NULL; the other case stores bytes that do not
    // begin with BM and so are no bitmap.
    struct Case {
        const char* name;
        std::string stored;
    } cases[] = {{"null_column", ""}, {"no_bitmap", "GIF89a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored.empty()) {
            Session().execute("UPDATE ZEVRA_FIS.EMPRESA SET LOGOTIPO = NULL");
        } else {
            StoreLogo(c.stored);
        }
        SetCompany(1);
        TF_Listagem listing;
        // A picture 9 pixels wide plays the one from the design. The other test's logo is 6 wide,
        // so "9x2" in the PDF shows that this picture was kept and not replaced by the stored
        // content.
        listing.QRImage1->LoadFromBlob(BlackBitmap(9));
        EXPECT_EQ(PdfImages(Pdf(listing)), std::vector<std::string>{"9x2"});
    }
}

}  // namespace
