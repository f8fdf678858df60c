// Every bank's slip rules through the registry, one row per bank and case: the slip's fields,
// the nosso número's check digit, the free field, the bar code and its digitable line (whose
// check digits the test recomputes in its own way), and the five texts the layout prints after
// the bank rewrote them. Every row is due on 2026-01-15 for 1.234,56, with the clock stopped on
// that day, and the layout prefilled its texts with markers, so a text the bank leaves as it came
// shows its marker. The rows' names start with the bank's code.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "bankslips/core/despacho_bancos.h"
#include "bankslips/core/relogio.h"
#include "entrada_titulo.h"
#include "leitura_codigo.h"
#include "mensagem_erro.h"
#include "rtl/date_format.h"
#include "rtl/exceptions.h"
#include "support/temp_dir.h"

namespace bankslips {
namespace {

// Serves as due date and as stopped clock. In the bar codes it shows as factor 1327: the count
// restarted at 1000 on 2025-02-22, and this day comes 327 days later. Moving the date changes the
// factor and with it the general check digit, so every expected code and line would have to be
// worked out again.
const rtl::TDateTime kDia = rtl::EncodeDate(2026, 1, 15);

// One row is one slip with everything expected of it. The members are ordered as the rows list
// them, with positional values after the slip's designated ones, so a new member in the middle
// shifts the meaning of each row.
struct Caso {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // Rows name only the fields their bank's case needs; the others keep the defaults of Entrada.
    // Thus a missing usoBanco and an empty one are different inputs: some rows expect the marker
    // "layout use" without it.
    Entrada entrada;
    // Text and not a number, because it may be a letter or two digits. For bank 237, number 2 in
    // portfolio 09 gives P and in portfolio 19 gives 8: with weights 2 to 7 from the right,
    // portfolio and number sum to 67 and 69, which leave 1 and 3 modulo 11. Taken from 11 that is
    // 10, written as P, and 8. Bank 021 has two digits, such as 60.
    const char* digito;
    // Always 25 digits, laid out by each bank in its own way. In the row of bank 341 it reads 157,
    // 00000123 and digit 1, then agency 1234, account 54321 and digit 1, then 000.
    const char* campoLivre;
    // 44 digits: bank, currency 9, general check digit, factor, ten digits of cents, free field.
    // In the first row, the other 43 digits weighted 2 to 9 from the right sum to 480, which
    // leaves 7 modulo 11, and 11 - 7 gives the 4 in the fifth position.
    const char* codigo;
    // The same data in another order: bank, currency and the free field in three groups, each
    // closed by a modulo 10 digit, then the general digit, then factor and amount. In the first
    // row the second group is 0123456700: doubling every other digit from the right and adding the
    // digits gives 26, and 4 brings it to 30.
    const char* linha;
    // The texts after the bank's rewriting, in the order agency and cedente, number, portfolio,
    // kind, use. An empty text means that the bank cleared it, a marker that the bank left it
    // alone.
    TextosBoleto textos;
};

// Adds the due date and amount that the whole table shares, so that a row holds only what differs.
// It overwrites these two fields after TituloDe has filled the slip.
TbsTitulo TituloDevido(const Entrada& entrada) {
    TbsTitulo titulo = TituloDe(entrada);
    titulo.DataVencimento = kDia;
    // The scaled value counts ten-thousandths, so 12.345.600 is 1.234,56, which the bar code
    // carries as 0000123456.
    titulo.ValorDocumento = rtl::Currency::FromScaled(12'345'600);
    return titulo;
}

// Each marker is a text no bank would print, and each differs from the others, so a text that was
// left alone, or put into the wrong field, shows in the failure.
const TextosBoleto kDoLeiaute{"layout agency", "layout number", "layout portfolio", "layout kind",
                              "layout use"};

// clang-format off
const Caso kCasos[] = {
    {"B001AgreementOfSeven", {.banco = "001", .agencia = "1234", .digitoAgencia = "5", .usoBanco = " CIP 1 ", .convenio = "1234567", .cedente = "12345678", .digitoCedente = "9", .nossoNumero = "12345670000000123", .carteira = "18", .imprimirDigito = 1},
     "0", "0000001234567000000012318", "00194132700001234560000001234567000000012318", "00190.00009 01234.567004 00000.123182 4 13270000123456",
     {"1234-5/12345678-9", "12345670000000123-0", "18", "DM", "CIP 1"}},
    {"B001AgreementOfSix", {.banco = "001", .agencia = "1234", .digitoAgencia = "5", .convenio = "123456", .cedente = "00012345", .digitoCedente = "9", .nossoNumero = "12345600123", .carteira = "17"},
     "4", "1234560012312340001234517", "00193132700001234561234560012312340001234517", "00191.23454 60012.312348 00012.345179 3 13270000123456",
     {"1234-5/00012345-9", "12345600123", "17", "DM", ""}},
    {"B004", {.banco = "004", .agencia = "0016", .digitoAgencia = "1", .conta = "0000123", .digitoConta = "4", .cedente = "1234567", .digitoCedente = "8", .nossoNumero = "0000021", .carteira = "21"},
     "3", "0016000012340000021321000", "00492132700001234560016000012340000021321000", "00490.01605 00012.340006 00213.210008 2 13270000123456",
     {"0016-1/1234567-8", "0000021-3", "21", "DM", ""}},
    {"B021TwoDigitNumber", {.banco = "021", .agencia = "0123", .conta = "0123456", .digitoConta = "7", .cedente = "12345678901", .digitoCedente = "2", .nossoNumero = "123", .carteira = "11"},
     "60", "0000012300001234567402189", "02191132700001234560000012300001234567402189", "02190.00007 12300.001232 45674.021899 1 13270000123456",
     {"0123/12345678901-2", "00000123-60", "11", "DM", ""}},
    {"B021KeyWhoseFirstDigitSteps", {.banco = "021", .agencia = "0123", .conta = "1234567", .digitoConta = "8", .cedente = "12345678901", .digitoCedente = "2", .nossoNumero = "4", .carteira = "11"},
     "34", "0000000400012345678402118", "02191132700001234560000000400012345678402118", "02190.00007 00400.012340 56784.021182 1 13270000123456",
     {"0123/12345678901-2", "00000004-34", "11", "DM", ""}},
    {"B033ShortNumber", {.banco = "033", .agencia = "4321", .cedente = "1234567", .nossoNumero = "1234567", .carteira = "101"},
     "9", "9123456700000123456790101", "03391132700001234569123456700000123456790101", "03399.12347 56700.000120 34567.901011 1 13270000123456",
     {"4321/1234567", "1234567-9", "101", "DM", ""}},
    {"B033EightCharactersTakeTwelve", {.banco = "033", .agencia = "4321", .usoBanco = "  x ", .cedente = "123456789", .nossoNumero = "12345678", .carteira = "102"},
     "9", "9345678900001234567890102", "03392132700001234569345678900001234567890102", "03399.34564 78900.001237 45678.901021 2 13270000123456",
     {"4321/123456789", "000012345678-9", "102", "DM", "x"}},
    {"B094LetterP", {.banco = "094", .agencia = "0001", .digitoAgencia = "2", .cedente = "123456789", .digitoCedente = "3", .nossoNumero = "1", .carteira = "09"},
     "P", "0001234567890000000001093", "09491132700001234560001234567890000000001093", "09490.00129 34567.890008 00000.010934 1 13270000123456",
     {"0001-2/123456789-3", "0000000001-P", "09", "DM", "layout use"}},
    {"B094UsoBanco", {.banco = "094", .agencia = "0001", .digitoAgencia = "2", .usoBanco = " 12 ", .cedente = "123456789", .digitoCedente = "3", .nossoNumero = "123456789012", .carteira = "09"},
     "3", "0001234567893456789012093", "09497132700001234560001234567893456789012093", "09490.00129 34567.893457 67890.120933 7 13270000123456",
     {"0001-2/123456789-3", "1234567890-3", "09", "DM", "0000012"}},
    {"B133LetterP", {.banco = "133", .agencia = "1234", .digitoAgencia = "0", .conta = "54321", .usoBanco = " as stored ", .cedente = "98765", .digitoCedente = "1", .nossoNumero = "2", .carteira = "09"},
     "P", "1234090000000000200543210", "13394132700001234561234090000000000200543210", "13391.23406 90000.000001 02005.432105 4 13270000123456",
     {"1234-0/0098765-1", "09/00000000002-P", "09", "DM", " as stored "}},
    {"B208NoCorrespondent", {.banco = "208", .agencia = "0001", .digitoAgencia = "3", .conta = "1234567", .cedente = "7654321", .digitoCedente = "8", .nossoNumero = "16", .carteira = "09"},
     "P", "0001090000000001612345670", "20899132700001234560001090000000001612345670", "20890.00109 90000.000001 16123.456705 9 13270000123456",
     {"0001-3/7654321-8", "09/00000000016-P", "09", "DM", ""}},
    {"B208Correspondent320", {.banco = "208", .agencia = "0001", .digitoAgencia = "3", .conta = "1234567", .correspondente = "320", .agenciaCorrespondente = "0042", .cedente = "7654321", .digitoCedente = "8", .nossoNumero = "123456789", .carteira = "09"},
     "4", "0001090012345678912345670", "20899132700001234560001090012345678912345670", "20890.00109 90012.345675 89123.456702 9 13270000123456",
     {"0001-3/7654321-8", "09/00123456789-4", "09", "DM", ""}},
    {"B208Correspondent422", {.banco = "208", .agencia = "0001", .digitoAgencia = "3", .conta = "1234567", .correspondente = "422", .cedente = "7654321", .digitoCedente = "8", .nossoNumero = "12345678", .carteira = "09"},
     "7", "0001092612345678912345670", "20895132700001234560001092612345678912345670", "20890.00109 92612.345675 89123.456702 5 13270000123456",
     {"0001-3/7654321-8", "09/00012345678-7", "09", "DM", ""}},
    {"B212", {.banco = "212", .agencia = "0001", .digitoAgencia = "9", .usoBanco = " u ", .convenio = "7654321", .cedente = "1234567", .digitoCedente = "1", .nossoNumero = "12345", .carteira = "110"},
     "1", "0001110765432100000123451", "21293132700001234560001110765432100000123451", "21290.00119 10765.432108 00001.234517 3 13270000123456",
     {"00001/012345671", "00019/110/0000012345-1", "110", "DM", "u"}},
    {"B224", {.banco = "224", .agencia = "0001", .digitoAgencia = "9", .usoBanco = " u ", .convenio = "7654321", .cedente = "1234567", .digitoCedente = "1", .nossoNumero = "12345", .carteira = "110"},
     "1", "0001110765432100000123451", "22497132700001234560001110765432100000123451", "22490.00114 10765.432108 00001.234517 7 13270000123456",
     {"0001/0012345671", "0001/110/0000012345-1", "110", "DM", " u "}},
    {"B237LetterP", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "2", .carteira = "9"},
     "P", "1234090000000000200543210", "23793132700001234561234090000000000200543210", "23791.23405 90000.000001 02005.432105 3 13270000123456",
     {"1234-5/0098765-4", "09/00000000002-P", "09", "DM", ""}},
    {"B237Carteira19Number2", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .usoBanco = "", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "2", .carteira = "19"},
     "8", "1234190000000000200543210", "23798132700001234561234190000000000200543210", "23791.23413 90000.000001 02005.432105 8 13270000123456",
     {"1234-5/0098765-4", "19/00000000002-8", "19", "DM", ""}},
    {"B237RegraPadrao", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .usoBanco = " 31 ", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "123456789", .carteira = "9", .regraPadrao = 1},
     "5", "1234090012345678900543210", "23793132700001234561234090012345678900543210", "23791.23405 90012.345675 89005.432102 3 13270000123456",
     {"1234-5/0098765-4", "009/1234/3456789-5", "009", "DM", "0000031"}},
    {"B237RegraPadraoWithoutUsoBanco", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "123456789", .carteira = "9", .regraPadrao = 1},
     "5", "1234090012345678900543210", "23793132700001234561234090012345678900543210", "23791.23405 90012.345675 89005.432102 3 13270000123456",
     {"1234-5/0098765-4", "009/1234/3456789-5", "009", "DM", "layout use"}},
    {"B237Correspondent229", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .correspondente = "229", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "123", .carteira = "09", .regraPadrao = 1},
     "9", "1234090000000012300987650", "23791132700001234561234090000000012300987650", "23791.23405 90000.000019 23009.876501 1 13270000123456",
     {"1234-5/0098765-4", "09/00000000123-9", "09", "DM", ""}},
    {"B237Correspondent707", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .correspondente = "707", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "123", .carteira = "09"},
     "9", "1234090000000012300987650", "23791132700001234561234090000000012300987650", "23791.23405 90000.000019 23009.876501 1 13270000123456",
     {"1234-5/0098765-4", "09/00000000123-9", "09", "DM", ""}},
    {"B237Correspondent422", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .correspondente = "422", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "12345678", .carteira = "09"},
     "7", "1234092612345678900543210", "23791132700001234561234092612345678900543210", "23791.23405 92612.345675 89005.432102 1 13270000123456",
     {"1234-5/0098765-4", "09/26123456789-7", "09", "DM", "CIP130"}},
    {"B237Correspondent422WithUsoBanco", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .correspondente = "422", .usoBanco = " CIP 9 ", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "1", .carteira = "09"},
     "6", "1234092600000001900543210", "23794132700001234561234092600000001900543210", "23791.23405 92600.000001 19005.432109 4 13270000123456",
     {"1234-5/0098765-4", "09/26000000019-6", "09", "DM", "CIP 9"}},
    {"B237Correspondent320", {.banco = "237", .agencia = "1234", .digitoAgencia = "5", .conta = "0054321", .correspondente = "320", .agenciaCorrespondente = "42", .usoBanco = " 1 ", .cedente = "98765", .digitoCedente = "4", .nossoNumero = "123456789", .carteira = "09"},
     "4", "1234090012345678900543210", "23793132700001234561234090012345678900543210", "23791.23405 90012.345675 89005.432102 3 13270000123456",
     {"1234-5/0098765-4", "09/00123456789-4", "09", "DM", " 1 "}},
    {"B246", {.banco = "246", .agencia = "1234", .digitoAgencia = "0", .convenio = "1111111", .cedente = "22222222", .digitoCedente = "2", .nossoNumero = "1234567890", .carteira = "121"},
     "3", "1234121111111112345678903", "24695132700001234561234121111111112345678903", "24691.23414 21111.111114 23456.789033 5 13270000123456",
     {"01234/222222222", "12340/121/1234567890-3", "121", "DM", ""}},
    {"B274", {.banco = "274", .agencia = "0101", .digitoAgencia = "9", .conta = "7654321", .cedente = "12345678", .digitoCedente = "0", .nossoNumero = "10000000001", .carteira = "01"},
     "7", "0101011000000000176543210", "27492132700001234560101011000000000176543210", "27490.10100 11000.000007 01765.432107 2 13270000123456",
     {"0101-9/12345678-0", "01/10000000001-7", "01", "DM", ""}},
    {"B275", {.banco = "275", .agencia = "0501", .conta = "1234567", .digitoConta = "8", .usoBanco = " u ", .nossoNumero = "1234567890123", .carteira = "6"},
     "3", "0501123456781234567890123", "27591132700001234560501123456781234567890123", "27590.50111 23456.781238 45678.901237 1 13270000123456",
     {"0501/1234567-8", "001234567890123-3", "6", "", "u"}},
    {"B329", {.banco = "329", .agencia = "0001", .digitoAgencia = "1", .conta = "1234567", .usoBanco = "7", .cedente = "12345", .digitoCedente = "6", .nossoNumero = "123456789012", .carteira = "112"},
     "7", "0001122345678901212345670", "32995132700001234560001122345678901212345670", "32990.00111 22345.678902 12123.456704 5 13270000123456",
     {"0001/0012345-6", "12345678901-7", "112", "DM", "0000007"}},
    {"B336PrintedAsIs", {.banco = "336", .agencia = "0001", .digitoAgencia = "1", .usoBanco = " u ", .cedente = "000123456789", .digitoCedente = "2", .nossoNumero = "1234567890", .carteira = "109"},
     "2", "0001234567891234567890093", "33691132700001234560001234567891234567890093", "33690.00124 34567.891238 45678.900932 1 13270000123456",
     {"0001-1/000123456789-2", "10912345678902", "109", "DM", " u "}},
    {"B336LetterPPrintedAnotherWay", {.banco = "336", .agencia = "0001", .digitoAgencia = "1", .cedente = "123", .digitoCedente = "2", .nossoNumero = "14", .carteira = "109", .tipoImpressao = 1},
     "P", "0000000001230000000014094", "33691132700001234560000000001230000000014094", "33690.00009 00001.230002 00000.140947 1 13270000123456",
     {"0001-1/0000123-2", "1090000000014P", "109", "DM", ""}},
    {"B341WorkedExample", {.banco = "341", .agencia = "1234", .conta = "54321", .usoBanco = "  CIP 12 ", .cedente = "13877", .digitoCedente = "4 ", .nossoNumero = "123", .carteira = "157"},
     "1", "1570000012311234543211000", "34192132700001234561570000012311234543211000", "34191.57007 00012.311239 45432.110000 2 13270000123456",
     {"1234/13877-4 ", "157/00000123-1", "157", "DM", "CIP 12"}},
    {"B347DuplicataServico", {.banco = "347", .agencia = "0031", .cedente = "1234567", .nossoNumero = "1234567890123", .carteira = "1", .especie = edDuplicataServico},
     "9", "0031123456721234567890123", "34798132700001234560031123456721234567890123", "34790.03117 23456.721234 45678.901237 8 13270000123456",
     {"0031.1234567.2", "1234567890123", "1 ", "08", ""}},
    {"B347KindWithoutCode", {.banco = "347", .agencia = "0031", .usoBanco = " s ", .cedente = "1234567", .nossoNumero = "42", .carteira = "12", .especie = edCheque},
     "3", "0031123456770000000000042", "34791132700001234560031123456770000000000042", "34790.03117 23456.770009 00000.000422 1 13270000123456",
     {"0031.1234567.7", "0000000000042", "12", "", "s"}},
    {"B356", {.banco = "356", .agencia = "0501", .conta = "1234567", .nossoNumero = "0001234", .carteira = "20"},
     "4", "0501123456740000000001234", "35698132700001234560501123456740000000001234", "35690.50119 23456.740002 00000.012344 8 13270000123456",
     {"0501/1234567-4", "0001234", "20", "DM", ""}},
    {"B399Registered", {.banco = "399", .agencia = "1234", .conta = "12345", .digitoConta = "67", .usoBanco = " hs ", .nossoNumero = "1234567890", .carteira = "CSB"},
     "3", "1234567890312341234567001", "39998132700001234561234567890312341234567001", "39991.23452 67890.312340 12345.670017 8 13270000123456",
     {"1234/12345-67", "1234567890-3", "layout portfolio", "", "hs"}},
    {"B399Correspondent637OneDigit", {.banco = "399", .agencia = "1234", .conta = "123456", .digitoConta = "5", .correspondente = "637", .nossoNumero = "1234567890", .carteira = "CSB"},
     "3", "1234567890312341234565001", "39997132700001234561234567890312341234565001", "39991.23452 67890.312340 12345.650019 7 13270000123456",
     {"1234/123456-5", "1234567890-3", "layout portfolio", "", ""}},
    {"B399Correspondent637TwoDigits", {.banco = "399", .agencia = "1234", .conta = "12345", .digitoConta = "67", .correspondente = "637", .nossoNumero = "1234567890", .carteira = "CSB"},
     "3", "1234567890312341234567001", "39998132700001234561234567890312341234567001", "39991.23452 67890.312340 12345.670017 8 13270000123456",
     {"1234/12345-67", "1234567890-3", "layout portfolio", "", ""}},
    {"B399Unregistered", {.banco = "399", .agencia = "1234", .conta = "12345", .digitoConta = "67", .cedente = "1234567", .nossoNumero = "1234567890123456", .carteira = "CNR", .dataJuliana = "0156", .cobrancaRegistrada = 0, .imprimirDigito = 1},
     "5", "1234567123456789012301562", "39997132700001234561234567123456789012301562", "39991.23452 67123.456781 90123.015621 7 13270000123456",
     {"layout agency", "layout number", "layout portfolio", "", "layout use"}},
    {"B409", {.banco = "409", .agencia = "123", .digitoAgencia = "5", .usoBanco = " u ", .cedente = "123456", .digitoCedente = "7", .nossoNumero = "1234567890", .carteira = "1"},
     "0", "0426011501235123456789007", "40998132700001234560426011501235123456789007", "40990.42600 11501.235128 34567.890073 8 13270000123456",
     {" 123-5/123456-7", "1/12345678900/7", "1  ", "DM", "u"}},
    {"B422", {.banco = "422", .agencia = "01234", .conta = "12345678", .cedente = "12345678", .digitoCedente = "9", .nossoNumero = "12345678", .carteira = "01"},
     "9", "7012341234567891234567892", "42295132700001234567012341234567891234567892", "42297.01232 41234.567893 12345.678929 5 13270000123456",
     {"01234/12345678-9", "12345678-9", "01", "DM", ""}},
    {"B453WorkedExample", {.banco = "453", .agencia = "1234", .conta = "7654321", .digitoConta = "0", .tipoConta = "01", .tipoContrato = "12", .numeroContrato = "1234567", .digitoContrato = "1", .usoBanco = "x", .nossoNumero = "7654321"},
     "5", "0234121234567176543215000", "45396132700001234560234121234567176543215000", "45390.23418 21234.567176 65432.150004 6 13270000123456",
     {"1234 01.7654321-0", "7654321-5", "CV", "DM", "000000000X"}},
    {"B457", {.banco = "457", .agencia = "0001", .digitoAgencia = "1", .conta = "0000099", .cedente = "555", .digitoCedente = "5", .nossoNumero = "777", .carteira = "02"},
     "0", "0001020000000077700000990", "45798132700001234560001020000000077700000990", "45790.00102 20000.000073 77000.009900 8 13270000123456",
     {"0001-1/0000555-5", "02/00000000777-0", "02", "DM", ""}},
    {"B479", {.banco = "479", .agencia = "0123 ", .cedente = " 98765", .nossoNumero = "123456789", .carteira = "a"},
     "9", "0000987650000012345678998", "47994132700001234560000987650000012345678998", "47990.00098 87650.000018 23456.789983 4 13270000123456",
     {"0123 / 98765", "     123456789-9", "A  ", "DM", ""}},
    {"B594", {.banco = "594", .agencia = "0020", .convenio = "3", .cedente = "123", .digitoCedente = "4", .nossoNumero = "123456789012", .carteira = "112"},
     "2", "0020112000000334567890122", "59491132700001234560020112000000334567890122", "59490.02017 12000.000336 45678.901229 1 13270000123456",
     {"0020/0000123-4", "12345678901-2", "112", "DM", "layout use"}},
    {"B604", {.banco = "604", .agencia = "0001", .digitoAgencia = "", .usoBanco = "x", .convenio = "1234567", .cedente = "87654321", .digitoCedente = "", .nossoNumero = "99", .carteira = "110"},
     "8", "0001110123456700000000998", "60495132700001234560001110123456700000000998", "60490.00117 10123.456708 00000.009985 5 13270000123456",
     {"00010/876543210", "00010/110/0000000099-8", "110", "DM", "x"}},
    {"B637", {.banco = "637", .agencia = "0001", .usoBanco = "  ", .convenio = "1234567", .cedente = "123456789", .digitoCedente = "7", .nossoNumero = "123456789012", .carteira = "112"},
     "5", "0001112123456734567890125", "63797132700001234560001112123456734567890125", "63790.00117 12123.456738 45678.901252 7 13270000123456",
     {"0001/1234567897", "0001/112/1234567890-5", "112", "DM", "layout use"}},
    {"B643", {.banco = "643", .agencia = "0001", .convenio = "1234567", .cedente = "1234567", .nossoNumero = "12345", .carteira = "111"},
     "9", "0001111123456700000123459", "64399132700001234560001111123456700000123459", "64390.00115 11123.456706 00001.234590 9 13270000123456",
     {"0001/1234567", "0001/111/00000123459", "111", "DM", ""}},
    {"B707", {.banco = "707", .agencia = "0001", .digitoAgencia = "", .usoBanco = " as is ", .convenio = "0123456", .cedente = "1234567", .digitoCedente = "3", .nossoNumero = "1234567890", .carteira = "110"},
     "9", "0001110012345612345678909", "70799132700001234560001110012345612345678909", "70790.00118 10012.345616 23456.789090 9 13270000123456",
     {"0001-/1234567-3", "0001/110/1234567890-9", "110", "DM", " as is "}},
    {"B745DuplicataMercantilIndicacao", {.banco = "745", .agencia = "0001", .convenio = " 12345 ", .nossoNumero = "12345678901", .carteira = "112", .especie = edDuplicataMercantialIndicacao},
     "0", "3112000012345123456789010", "74593132700001234563112000012345123456789010", "74593.11200 00012.345120 34567.890107 3 13270000123456",
     {"0001/000012345", "2345678901-0", "layout portfolio", "DMI", ""}},
    {"B745KindAsItCame", {.banco = "745", .agencia = "0001", .usoBanco = "c", .convenio = "123456789", .nossoNumero = "1", .carteira = "112"},
     "9", "3112123456789000000000019", "74595132700001234563112123456789000000000019", "74593.11218 23456.789009 00000.000190 5 13270000123456",
     {"0001/123456789", "0000000001-9", "layout portfolio", "layout kind", "c"}},
    {"B748Registered", {.banco = "748", .agencia = "0710", .posto = "02", .conta = "99999", .usoBanco = " 3 ", .cedente = "12345", .nossoNumero = "23200123", .carteira = "1"},
     "6", "1123200123607100212345101", "74891132700001234561123200123607100212345101", "74891.12321 00123.607103 02123.451011 1 13270000123456",
     {"0710.02.12345", "23/200123-6", "001", "DM", "0000003"}},
    {"B748UnregisteredCodeOfZeros", {.banco = "748", .agencia = "0710", .posto = "2", .conta = "54321", .cedente = "00000", .nossoNumero = "23200124", .carteira = "3", .cobrancaRegistrada = 0},
     "6", "3323200124607100254321105", "74897132700001234563323200124607100254321105", "74893.32325 00124.607102 02543.211052 7 13270000123456",
     {"0710.2.00000", "23/200124-6", "003", "DM", "layout use"}},
    {"B756InstalmentOne", {.banco = "756", .agencia = "4321", .cedente = "0123456", .digitoCedente = "7", .nossoNumero = "1234567", .carteira = "1", .parcela = "1", .imprimirDigito = 1},
     "1", "1432101123456712345671001", "75698132700001234561432101123456712345671001", "75691.43212 01123.456715 23456.710013 8 13270000123456",
     {"4321/1234567", "1234567-1", "1", "DM", ""}},
    {"B756ThreeDigitInstalment", {.banco = "756", .agencia = "4321", .usoBanco = " u ", .cedente = "123456", .digitoCedente = "7", .nossoNumero = "89", .carteira = "1", .parcela = "003"},
     "7", "1432101123456700000897003", "75697132700001234561432101123456700000897003", "75691.43212 01123.456707 00008.970030 7 13270000123456",
     {"4321/1234567", "0000089", "1", "DM", "u"}},

};
// clang-format on

class RegrasBancosTest : public testing::TestWithParam<Caso> {};

// Follows one slip from its number to the printed texts, with the same slip object throughout. The
// checks are EXPECTs, so one run shows how far a wrong digit spreads: the nosso número's digit
// often enters the free field too, and the free field enters the code and the line.
TEST_P(RegrasBancosTest, DigitFreeFieldCodeLineAndPrintedTexts) {
    const Caso& c = GetParam();
    // Noon of the due date; the half is half a day. The clock matters for the rows through
    // correspondent 422, whose free fields hold the year as 26, and it has to stay stopped until
    // the texts are made, since bank 237 prints that year too.
    const RelogioParado relogio(kDia + 0.5);
    TbsTitulo titulo = TituloDevido(c.entrada);
    // For bank 341 the digit also takes in agency and account: 1234, 54321, 157 and 00000123 in
    // one row, weighted 2 and 1 from the right with the digits of the products added, give 59, and
    // 1 brings it to 60.
    EXPECT_EQ(titulo.DigitoNossoNumero(), c.digito);
    // Checked apart from the code so that a wrong field is told from a wrong assembly of the bar
    // code around it.
    EXPECT_EQ(CampoLivreDe(titulo), c.campoLivre);
    // Kept in a variable because the code and its digitable line are both read from it; the line
    // is worked out from the code, not from the slip.
    const TbsCobCodBar codigo = titulo.CodigoBarra();
    EXPECT_EQ(codigo.Codigo, c.codigo);
    EXPECT_EQ(codigo.LinhaDigitavel(), c.linha);
    // Recomputes the check digits without using the expected texts, so a row whose expected code
    // was merely copied from a wrong result still fails.
    ConfereCodigoELinha(codigo.Codigo, codigo.LinhaDigitavel());

    // A fresh copy of the markers for each row; the call below rewrites it in place.
    TextosBoleto textos = kDoLeiaute;
    FormatarTextosBoleto(titulo, textos);
    // Banks differ in padding and marks here: cedente 98765 with digit 4 prints as 0098765-4 for
    // bank 237, while bank 246 joins code and digit as 222222222.
    EXPECT_EQ(textos.AgenciaCodigoCedente, c.textos.AgenciaCodigoCedente);
    // The printed number need not be the stored one. Bank 033 prints seven digits as they are but
    // fills eight up to twelve, 000012345678-9, and bank 237 with regraPadrao keeps only the last
    // seven of 123456789, printed as 009/1234/3456789-5.
    EXPECT_EQ(textos.NossoNumero, c.textos.NossoNumero);
    // Some banks pad the portfolio: 1 becomes 001 for bank 748 and gets trailing blanks for banks
    // 347 and 409. Others, such as 399, leave the layout's text.
    EXPECT_EQ(textos.Carteira, c.textos.Carteira);
    // Most rows expect DM. Bank 347 prints a code, 08 for edDuplicataServico, and nothing for a
    // kind without one, while bank 745 prints DMI for one kind and otherwise leaves the layout's
    // text.
    EXPECT_EQ(textos.EspecieDocumento, c.textos.EspecieDocumento);
    // The blanks around the text show which banks trim it: bank 341 turns "  CIP 12 " into "CIP
    // 12", bank 133 keeps " as stored " whole, and bank 094 turns " 12 " into 0000012.
    EXPECT_EQ(textos.UsoBanco, c.textos.UsoBanco);
}

// Runs the test once per row and names each run after the row, so a failing bank can be run alone
// with a filter on its code.
INSTANTIATE_TEST_SUITE_P(Banks, RegrasBancosTest, testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.name); });

// One slip of every bank, printed as the layouts print the bar code and read back by zbarimg as
// the same 44 digits.
TEST(RegrasBancos, TheBarCodeOfEveryBankReadsBack) {
    // Stopped here as well, because the codes are made anew from the slips and must not depend on
    // the day the test runs.
    const RelogioParado relogio(kDia);
    std::set<std::string> bancos;
    std::vector<TbsCobCodBar> codigos;
    std::string esperado;
    for (const Caso& c : kCasos) {
        // The insertion succeeds only the first time a code is seen, so the first row of each bank
        // is the one printed. Reordering the rows of one bank changes which slip is drawn.
        if (bancos.insert(c.entrada.banco).second) {
            codigos.push_back(TituloDevido(c.entrada).CodigoBarra());
            // Builds the output expected of zbarimg: one line per symbol, with the symbology's
            // name and a colon before the digits. The code appended is the one just stored, so
            // picture and expectation come from the same object.
            esperado += "I2/5:" + codigos.back().Codigo + "\n";
        }
    }
    support::TempDir pasta;
    const std::string png = pasta.file("fichas.png");
    // All codes go into one picture, so the program runs once for the whole table instead of once
    // per bank.
    GravaFichasComCodigos(codigos, png);
    std::string lido = LeComZbarimg({png});
    // zbarimg reports the symbols of one picture in an order of its own.
    auto linhas = [](std::string texto) {
        // A multiset forgets the order but still counts: a symbol reported twice, or one missing,
        // makes the two sides differ.
        std::multiset<std::string> conjunto;
        // Cuts the text at each line break and drops what was read, which is why the lambda takes
        // its own copy. Anything after the last line break is ignored; both texts are expected to
        // end with one.
        for (std::size_t fim; (fim = texto.find('\n')) != std::string::npos;
             texto.erase(0, fim + 1)) {
            conjunto.insert(texto.substr(0, fim));
        }
        return conjunto;
    };
    EXPECT_EQ(linhas(lido), linhas(esperado));
}

// Through correspondent 422, banks 237 and 208 number a slip with the year of the day they run,
// so the same slip made on either side of a new year has two free fields.
TEST(RegrasBancos, Correspondent422TakesTheYearOfTheClock) {
    // Each bank appears on both sides of the new year with the same slip, so the instant is the
    // only thing that can change the results.
    struct Caso422 {
        const char* banco;
        // Day and time in one number: the whole part is the day, the fraction the time of day.
        rtl::TDateTime agora;
        const char *digito, *campoLivre, *nossoNumeroImpresso;
    };
    // 0.99999 of a day is less than one second before midnight, 23:59:59, so a rule that rounded
    // the time up to the next day would already show 26 here.
    const rtl::TDateTime ultimoInstante = rtl::EncodeDate(2025, 12, 31) + 0.99999;
    // Midnight exactly, the first instant that must count as the new year.
    const rtl::TDateTime anoNovo = rtl::EncodeDate(2026, 1, 1);
    // clang-format off
    const Caso422 casos[] = {
        {"237", ultimoInstante, "1", "1234092512345678900543210", "09/25123456789-1"},
        {"237", anoNovo,        "7", "1234092612345678900543210", "09/26123456789-7"},
        {"208", ultimoInstante, "1", "1234092512345678900543210", "09/00012345678-1"},
        {"208", anoNovo,        "7", "1234092612345678900543210", "09/00012345678-7"},
    };
    // clang-format on
    for (const Caso422& c : casos) {
        // Made inside the loop, before the slip, so that each case runs under its own instant.
        const RelogioParado relogio(c.agora);
        // TituloDe is enough here: no bar code is made, so neither due date nor amount is needed.
        // The slip is const, so digit, free field and texts are all had without changing it.
        const TbsTitulo titulo = TituloDe({.banco = c.banco,
                                           .agencia = "1234",
                                           .digitoAgencia = "5",
                                           .conta = "54321",
                                           .correspondente = "422",
                                           .cedente = "98765",
                                           .digitoCedente = "4",
                                           .nossoNumero = "12345678",
                                           .carteira = "09"});
        const std::string quando = rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", c.agora);
        // The year enters the digit. Portfolio 09, year 25 and 123456789, weighted 2 to 7 from the
        // right, sum to 274, which leaves 10 modulo 11 and gives 1. With year 26 the sum is 279,
        // which leaves 4 and gives 7.
        EXPECT_EQ(titulo.DigitoNossoNumero(), c.digito) << c.banco << " " << quando;
        // The field reads agency 1234, portfolio 09, two digits of the year, 123456789, account
        // 0054321 and a 0. The stored number is 12345678; the 9 after it is a digit added to it.
        EXPECT_EQ(CampoLivreDe(titulo), c.campoLivre) << c.banco << " " << quando;
        // Starts from empty texts, not from the markers, as only the number is compared.
        TextosBoleto textos;
        FormatarTextosBoleto(titulo, textos);
        // Bank 237 prints the number with year and added digit, bank 208 the stored number filled
        // up to eleven digits. Yet the digit after the dash follows the year in both, so for bank
        // 208 it is the only printed trace of it.
        EXPECT_EQ(textos.NossoNumero, c.nossoNumeroImpresso) << c.banco << " " << quando;
    }
}

// Bank 021's bar code keeps its free field, the key and its two digits, as the slip's ASBACE
// key; the next slip of another bank clears it.
TEST(RegrasBancos, Bank021KeepsItsKeyOnTheSlip) {
    // The same number, account and portfolio as in the row B021KeyWhoseFirstDigitSteps, but
    // without agency or cedente. The same 25 digits come out, so neither of these enters the key.
    TbsTitulo titulo = TituloDevido({.banco = "021",
                                     .conta = "1234567",
                                     .digitoConta = "8",
                                     .nossoNumero = "4",
                                     .carteira = "11"});
    // The result is dropped on purpose: the call is made for the key it leaves on the slip.
    titulo.CodigoBarra();
    // The number in eight digits, the account with its digit in eleven, then 4, the bank's code
    // 021 and the two check digits 18.
    EXPECT_EQ(titulo.ChaveASBACE, "0000000400012345678402118");
    // Only the bank's code changes and the old key is still on the slip, so the empty key below
    // can come only from the second call.
    titulo.Cedente.ContaBancaria.Banco.SetCodigo("237");
    titulo.CodigoBarra();
    EXPECT_EQ(titulo.ChaveASBACE, "");
}

// A letter where a rule reads digits: a check digit fails with the platform's conversion error,
// and the bar code is refused, by that error or by its own check of the digits (a free field may
// carry the field without computing on it), leaving the slip as it was.
TEST(RegrasBancos, ALetterWhereARuleReadsDigitsIsRefused) {
    struct CasoLetra {
        // The letter sits in another field in each case: the number, the account and the
        // portfolio.
        Entrada entrada;
        bool digito;  // the letter enters the check digit
    };
    const CasoLetra casos[] = {
        {{.banco = "001", .cedente = "1", .nossoNumero = "12A", .carteira = "17"}, true},
        {{.banco = "021", .conta = "12B", .nossoNumero = "1", .carteira = "11"}, false},
        {{.banco = "237", .agencia = "1", .nossoNumero = "1", .carteira = "A9"}, true},
    };
    for (const CasoLetra& c : casos) {
        TbsTitulo titulo = TituloDevido(c.entrada);
        // A value no bank would compute: if a failing call cleared the key or wrote a new one, the
        // check at the end of the loop would show it.
        titulo.ChaveASBACE = "kept";
        // For bank 021 the letter is in the account, which the digit of the nosso número does not
        // read, so no error is asked of the digit there.
        if (c.digito) {
            EXPECT_THROW(titulo.DigitoNossoNumero(), rtl::EConvertError) << c.entrada.banco;
        }
        // The wider type accepts both ways of refusing: the conversion error of a rule that
        // computes on the field, and the bar code's own error when the letter was merely copied
        // into the free field.
        EXPECT_THROW(titulo.CodigoBarra(), rtl::Exception) << c.entrada.banco;
        // Shows that the key is written only once the code is complete; a refused slip can be
        // corrected and tried again with its old state.
        EXPECT_EQ(titulo.ChaveASBACE, "kept") << c.entrada.banco;
    }
}

// A rule that takes a field as stored can come out of another length; bank 399 through
// correspondent 637 takes the account's digit so, and the bar code refuses the free field.
TEST(RegrasBancos, AFreeFieldOfAnotherLengthIsRefused) {
    // The field is made of the number's 10 digits, its check digit, agency 4, account 5, the
    // account's digit and 001, which is 23 characters plus the digit. No digit gives 23 and three
    // give 26; only two would fit this account, as in the row B399Correspondent637TwoDigits.
    const std::pair<const char*, const char*> casos[] = {
        {"",
         "O campo livre do código de barras do banco 399 tem 23 caracteres em vez de 25: "
         "\"12345678903123412345001\""},
        {"123",
         "O campo livre do código de barras do banco 399 tem 26 caracteres em vez de 25: "
         "\"12345678903123412345123001\""},
    };
    for (const auto& [digitoConta, mensagem] : casos) {
        // Everything but the account's digit is the same in both cases, so the length depends on
        // that field alone. The number is ten digits long already, so no padding of it blurs the
        // count.
        TbsTitulo titulo = TituloDevido({.banco = "399",
                                         .agencia = "1234",
                                         .conta = "12345",
                                         .digitoConta = digitoConta,
                                         .correspondente = "637",
                                         .nossoNumero = "1234567890"});
        // The whole message is compared, as it has to give the bank, the length found and the
        // field itself, from which the part of the wrong length can be seen.
        EXPECT_EQ(MensagemDoErro([&] { titulo.CodigoBarra(); }), mensagem) << digitoConta;
    }
}

}  // namespace
}  // namespace bankslips
