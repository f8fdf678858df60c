// Written as a program that knows one layout would write it: a pointer into a buffer sized
// once, each field put or taken at its position, no record object and no list of lines.
#include "cnab400_plain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "rtl/datetime.h"

namespace plain {

namespace {

// Characters in a record without its CR LF; the buffer size and the reserve in Lines add 2 for
// those.
constexpr std::size_t kRecord = 400;
// A sign left out of this list is written as a blank; '?' is one of them.
constexpr std::string_view kKeptSigns = "`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";

// What a text field writes for an upper-case ASCII character: blanks, letters, digits and the
// signs the banks take; a blank for the rest.
constexpr std::array<char, 128> kFieldChar = [] {
    std::array<char, 128> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const char ascii = static_cast<char>(c);
        const bool kept = ascii == ' ' || (ascii >= '0' && ascii <= '9') ||
                          (ascii >= 'A' && ascii <= 'Z') ||
                          kKeptSigns.find(ascii) != std::string_view::npos;
        table[c] = kept ? ascii : ' ';
    }
    return table;
}();

// Lower-case letters are blanks in the table, so they are shifted by 32 to their capitals before
// the lookup: 'a' (97) reads entry 65, 'A'. The table has 128 entries, so c must be below 128.
char FieldChar(unsigned char c) {
    return kFieldChar[c >= 'a' && c <= 'z' ? c - 32 : c];
}

// An accented Latin-1 letter (after C3 in UTF-8) as its plain capital, a blank for the others.
char PlainLetter(unsigned char second) {
    // The second byte, 80 to BF, maps to code C0 to FF, and the small letters then drop by 20 hex
    // onto their capitals. For "é" (C3 A9) the code is E9, then C9, which falls in the E range.
    unsigned code = 0xC0u + (second - 0x80u);
    if (code >= 0xE0 && code != 0xF7 && code != 0xFF) {
        code -= 0x20;
    }
    if (code <= 0xC4)
        return 'A';
    if (code == 0xC7)
        return 'C';
    if (code >= 0xC8 && code <= 0xCB)
        return 'E';
    if (code >= 0xCC && code <= 0xCF)
        return 'I';
    if (code == 0xD1)
        return 'N';
    if (code >= 0xD2 && code <= 0xD6)
        return 'O';
    if (code >= 0xD9 && code <= 0xDC)
        return 'U';
    return ' ';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Left-aligned, filled with `fill`, cut at the width; letters upper-cased and unaccented.
void Text(char*& at, std::string_view text, std::size_t width, char fill = ' ') {
    // Trimming comes before the cut, so leading blanks take up none of the width.
    text = Trimmed(text);
    std::size_t used = 0;
    // The width counts characters written, not bytes read: "São" is four bytes but fills three
    // positions, "SAO".
    for (std::size_t i = 0; i < text.size() && used < width; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            at[used++] = FieldChar(c);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // Both bytes of the pair are consumed here for one position written.
            at[used++] = PlainLetter(static_cast<unsigned char>(text[++i]));
        } else if ((c & 0xC0) != 0x80) {
            // The lead byte of any other sequence writes one blank and its continuation bytes
            // write nothing, so an unsupported character still takes one position.
            at[used++] = ' ';
        }
    }
    std::memset(at + used, fill, width - used);
    at += width;
}

// Right-aligned with `fill`, its last characters kept.
void RightAligned(char*& at, std::string_view text, std::size_t width, char fill) {
    text = Trimmed(text);
    // With width 5 and fill '0', "42" becomes "00042" and "123456" becomes "23456". Unlike Text,
    // this works byte by byte and folds no accents, so it suits numbers and codes.
    const std::size_t used = std::min(text.size(), width);
    std::memset(at, fill, width - used);
    for (std::size_t i = 0; i < used; ++i) {
        at[width - used + i] = FieldChar(static_cast<unsigned char>(text[text.size() - used + i]));
    }
    at += width;
}

// Fills from the last position backwards, so leading zeros come by themselves and digits beyond
// the width are dropped from the left. The value must not be negative, as the remainder would then
// give characters below '0'.
void Digits(char*& at, std::int64_t value, std::size_t width) {
    for (std::size_t i = width; i > 0; --i, value /= 10) {
        at[i - 1] = static_cast<char>('0' + value % 10);
    }
    at += width;
}

// Copies the bytes unchanged; the literal's own length is the field's width, so changing a literal
// shifts the fields after it.
void Fixed(char*& at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
}

void Blanks(char*& at, std::size_t count) {
    std::memset(at, ' ', count);
    at += count;
}

void Zeros(char*& at, std::size_t count) {
    std::memset(at, '0', count);
    at += count;
}

void Date(char*& at, rtl::TDateTime date) {
    // A zero date means none given and is written as six zeros; otherwise the form is day, month,
    // two-digit year, so 1 February 2026 gives "010226".
    if (date == 0) {
        Zeros(at, 6);
        return;
    }
    int year, month, day;
    rtl::DecodeDate(date, year, month, day);
    Digits(at, day, 2);
    Digits(at, month, 2);
    Digits(at, year % 100, 2);
}

void Amount(char*& at, rtl::Currency amount) {
    // Dividing the scaled value by the scale's units per cent leaves whole cents, and a fraction
    // of a cent is cut, not rounded. With a scale of 10,000, a scaled 100,000 is 1,000 cents,
    // "0000000001000".
    Digits(at, amount.scaled() / (rtl::Currency::kScale / 100), 13);
}

void Kind(char*& at, bankslips::TTipoInscricao kind) {
    Fixed(at, kind == bankslips::tiPessoaFisica     ? "01"
              : kind == bankslips::tiPessoaJuridica ? "02"
                                                    : "03");
}

// The account and the beneficiary come from the first slip, so the batch must hold at least one.
// The widths add up to 400 before the CR LF; no helper checks bounds, so a change to one width
// needs an equal change in another.
void Header(char*& at, const bankslips::TbsCobranca& batch, std::string_view bankName) {
    const bankslips::TbsTitulo& first = batch.Titulos.GetItem(0);
    const bankslips::TbsContaBancaria& account = first.Cedente.ContaBancaria;
    Fixed(at, "01REMESSA01");
    Text(at, "COBRANCA", 15);
    RightAligned(at, account.CodigoAgencia, 4, '0');
    Fixed(at, "00");
    RightAligned(at, account.NumeroConta, 5, '0');
    Text(at, account.DigitoConta, 1);
    Blanks(at, 8);
    Text(at, first.Cedente.Nome, 30);
    Fixed(at, "341");
    Text(at, bankName, 15);
    Date(at, batch.DataArquivo);
    Blanks(at, 294);
    Fixed(at, "000001\r\n");
}

void Detail(char*& at, const bankslips::TbsTitulo& slip, int sequence) {
    // The occurrence and document kind codes below are literals, not derived from the slip, so a
    // slip with other values is refused before any of its record is written.
    if (slip.TipoOcorrencia != bankslips::toRemessaRegistrar ||
        slip.EspecieDocumento != bankslips::edRecibo)
        throw std::runtime_error("the plain writer registers receipts only");
    const bankslips::TbsContaBancaria& account = slip.Cedente.ContaBancaria;
    Fixed(at, "1");
    Kind(at, slip.Cedente.TipoInscricao);
    RightAligned(at, slip.Cedente.NumeroCPFCGC, 14, '0');
    RightAligned(at, account.CodigoAgencia, 4, '0');
    Fixed(at, "00");
    RightAligned(at, account.NumeroConta, 5, '0');
    Text(at, account.DigitoConta, 1);
    Blanks(at, 8);
    Text(at, slip.SeuNumero, 25);
    RightAligned(at, slip.NossoNumero, 8, '0');
    Zeros(at, 13);
    RightAligned(at, slip.Carteira, 3, '0');
    Blanks(at, 21);
    Fixed(at, "I01");
    Text(at, slip.NumeroDocumento, 10);
    Date(at, slip.DataVencimento);
    Amount(at, slip.ValorDocumento);
    Fixed(at, "34100000");
    Fixed(at, "05");
    Fixed(at, slip.AceiteDocumento == bankslips::adSim ? "A" : "N");
    Date(at, slip.DataDocumento);
    Blanks(at, 4);
    Amount(at, slip.ValorMoraJuros);
    Date(at, slip.DataDesconto);
    Amount(at, slip.ValorDesconto);
    Amount(at, slip.ValorIOF);
    Amount(at, slip.ValorAbatimento);
    Kind(at, slip.Sacado.TipoInscricao);
    RightAligned(at, slip.Sacado.NumeroCPFCGC, 14, '0');
    Text(at, slip.Sacado.Nome, 30);
    Blanks(at, 10);
    const bankslips::TbsEndereco& address = slip.Sacado.Endereco;
    // An empty complement leaves a trailing blank, which Text trims: "Rua das Flores", "7" and ""
    // give "RUA DAS FLORES 7", filled to 40.
    Text(at, address.Rua + " " + address.Numero + " " + address.Complemento, 40);
    Text(at, address.Bairro, 12);
    // Zeros fill on the right here, so a five-digit "01310" becomes "01310000".
    Text(at, address.CEP, 8, '0');
    Text(at, address.Cidade, 15);
    RightAligned(at, address.Estado, 2, ' ');
    Blanks(at, 43);
    Digits(at, sequence, 6);
    Fixed(at, "\r\n");
}

// ---- the return ----

[[noreturn]] void Fail(const std::string& what, std::size_t line) {
    throw std::runtime_error("return line " + std::to_string(line) + ": " + what);
}

// Positions from 1, inclusive, as the layout gives them.
std::string_view Field(std::string_view line, int from, int to) {
    // Positions 153 to 165 become offset 152, length 13. On a short line substr cuts the field or
    // throws, so callers check the record's length first.
    return line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// Blanks and signs are refused, but an empty range gives 0, which callers use by trimming a field
// that may be blank.
std::int64_t Number(std::string_view line, int from, int to, std::size_t lineNumber) {
    std::int64_t value = 0;
    for (const char c : Field(line, from, to)) {
        if (c < '0' || c > '9')
            Fail("not a number at " + std::to_string(from), lineNumber);
        value = value * 10 + (c - '0');
    }
    return value;
}

int DayNumber(std::string_view line, int from, std::size_t lineNumber) {
    const std::string_view text = Field(line, from, from + 5);
    if (text == "000000" || text == "      ")
        return 0;
    const auto day = static_cast<int>(Number(line, from, from + 1, lineNumber));
    const auto month = static_cast<int>(Number(line, from + 2, from + 3, lineNumber));
    const auto year = static_cast<int>(Number(line, from + 4, from + 5, lineNumber));
    rtl::TDateTime date = 0;
    // Two-digit years below 70 belong to 2000 and the rest to 1900: 26 is 2026, 69 is 2069, 70 is
    // 1970.
    if (!rtl::TryEncodeDate(year < 70 ? 2000 + year : 1900 + year, month, day, date))
        Fail("not a date at " + std::to_string(from), lineNumber);
    return static_cast<int>(date);
}

// The payment needs its own strings, because the line is a view into a buffer that ends with
// ReadReturn341.
std::string Copy(std::string_view line, int from, int to) {
    return std::string(Field(line, from, to));
}

// Expects a detail line already checked to be 400 characters long.
Payment ReadPayment(std::string_view line, std::size_t lineNumber) {
    Payment p;
    p.beneficiaryKind = static_cast<int>(Number(line, 2, 3, lineNumber));
    p.beneficiaryId = Copy(line, 4, 17);
    p.agency = Copy(line, 18, 21);
    p.account = Copy(line, 24, 28);
    p.accountDigit = Copy(line, 29, 29);
    p.yourNumber = Copy(line, 38, 62);
    p.ourNumber = Copy(line, 63, 70);
    p.portfolio = Copy(line, 83, 85);
    p.occurrence = static_cast<int>(Number(line, 109, 110, lineNumber));
    p.kind =
        Field(line, 174, 175) == "  " ? 0 : static_cast<int>(Number(line, 174, 175, lineNumber));
    p.amount = Number(line, 153, 165, lineNumber);
    p.expenses = Number(line, 176, 188, lineNumber);
    p.iof = Number(line, 215, 227, lineNumber);
    p.rebate = Number(line, 228, 240, lineNumber);
    p.discount = Number(line, 241, 253, lineNumber);
    p.interest = Number(line, 267, 279, lineNumber);
    // Unlike the amounts above, this field may be blank: it trims to an empty view, and Number
    // over positions 1 to 0 answers 0.
    const std::string_view other = Trimmed(Field(line, 280, 292));
    p.otherCredits = Number(other, 1, static_cast<int>(other.size()), lineNumber);
    p.creditDate = DayNumber(line, 296, lineNumber);
    p.payerName = Copy(line, 325, 354);
    return p;
}

std::string FileBytes(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0)
        throw std::runtime_error("cannot open " + path);
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t read = 0;
    // A read may return fewer bytes than asked, so it repeats until the size from fstat is
    // reached; an early end or an error leaves the count short and throws below.
    while (read < bytes.size()) {
        const ssize_t n = ::read(file, bytes.data() + read, bytes.size() - read);
        if (n <= 0)
            break;
        read += static_cast<std::size_t>(n);
    }
    ::close(file);
    if (read != bytes.size())
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// The lines, without their CR LF.
std::vector<std::string_view> Lines(std::string_view bytes) {
    // These views point into the caller's bytes, which must outlive them.
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / (kRecord + 2) + 1);
    while (!bytes.empty()) {
        // A last line without LF ends at the end of the bytes; the second min below keeps the
        // removal within them.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return lines;
}

}  // namespace

std::string Remittance341(const bankslips::TbsCobranca& batch, std::string_view bankName) {
    const auto slips = static_cast<std::size_t>(batch.Titulos.Count());
    // Sized for the header, the slips and the trailer at 402 bytes each: 100,000 slips take
    // 40,200,804 bytes. Each helper moves `at` forward by reference, so the order of calls is the
    // layout.
    std::string file((slips + 2) * (kRecord + 2), ' ');
    char* at = file.data();
    Header(at, batch, bankName);
    for (std::size_t i = 0; i < slips; ++i) {
        // The header is record 1, so the first slip is record 2 and the trailer is slips + 2.
        Detail(at, batch.Titulos.GetItem(static_cast<int>(i)), static_cast<int>(i + 2));
    }
    Fixed(at, "9");
    Blanks(at, 393);
    Digits(at, static_cast<std::int64_t>(slips + 2), 6);
    Fixed(at, "\r\n");
    return file;
}

Return ReadReturn341(const std::string& path) {
    const std::string bytes = FileBytes(path);
    const std::vector<std::string_view> lines = Lines(bytes);
    // After the loop this is the trailer's line number counted from 1, with empty lines at the end
    // of the file left out.
    std::size_t trailer = lines.size();
    while (trailer > 1 && lines[trailer - 1].empty())
        --trailer;
    if (lines.size() < 3 || lines[0].size() != kRecord ||
        Field(lines[0], 1, 19) != "02RETORNO01COBRANCA" || Field(lines[0], 77, 79) != "341")
        throw std::runtime_error(path + " is no return of bank 341");
    if (lines[trailer - 1].size() != kRecord || lines[trailer - 1][0] != '9')
        Fail("not the trailer", trailer);
    Return read;
    read.beneficiaryName = std::string(Trimmed(Field(lines[0], 47, 76)));
    read.fileDate = DayNumber(lines[0], 95, 1);
    const std::string_view number = Trimmed(Field(lines[0], 109, 113));
    read.fileNumber = static_cast<int>(Number(number, 1, static_cast<int>(number.size()), 1));
    read.payments.reserve(trailer);
    for (std::size_t i = 1; i + 1 < trailer; ++i) {
        if (!lines[i].starts_with('1'))
            continue;
        if (lines[i].size() != kRecord)
            Fail("not 400 characters", i + 1);
        read.payments.push_back(ReadPayment(lines[i], i + 1));
    }
    return read;
}

}  // namespace plain
