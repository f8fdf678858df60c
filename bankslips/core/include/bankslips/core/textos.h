// The text helpers every bank and layout shares. Whatever goes into a bar code, a printed box or
// a file record is first fitted to its width by FormatarCampo: upper case, accents folded, numbers
// right-aligned with zeros and names left-aligned with blanks, longer values cut.
//   FormatarCampo("ação", 6, true, '0')    is "ACAO00"
//   FormatarCampo("123456", 3, false, '0') is "456"  (a right-aligned field keeps its last digits)
//   AplicarMascara("!000\\.000\\.000\\-00;0; ", "12345678901") is "123.456.789-01"
//   RemoverZerosEsquerda("00-5") is "-5"
#pragma once

#include <string>
#include <string_view>

namespace bankslips {

// Exactly `largura` characters. A pad that is not a digit or an ASCII letter becomes a blank.
// The text is upper-cased and trimmed; then every character other than a blank, a digit, an
// ASCII letter or one of ` ~ ' " ! @ # $ % ^ & * ( ) _ - + = | / \ { } [ ] : ; , . < > is
// replaced: À-Ä by A, Ç by C, È-Ë by E, Ì-Ï by I, Ñ by N, Ò-Ö by O, Ù-Ü by U, anything else by
// a blank. Left-aligned keeps the first characters and pads on the right; right-aligned pads on
// the left and keeps the last ones.
std::string FormatarCampo(std::string_view texto, int largura, bool alinharEsquerda,
                          char preenchimento);
// The same field appended to `destino`, for a record written field after field.
void AcrescentaCampo(std::string& destino, std::string_view texto, int largura,
                     bool alinharEsquerda, char preenchimento);

// The value laid out through an edit mask "mask;0;blank". In the mask '#' and '0' are places for
// the value's characters, '\' takes the next character as a literal, '!' fills the places from
// the right instead of the left, and every other character is a literal written between them.
// ";0" says that the value holds no literals; the character after the second ';' shows a place
// that the value leaves empty. Characters beyond the places are kept (before the places with
// '!', after them without), so "#####\-##;0; " shows the eight digits of a CEP as "12345-678".
// A mask that does not say ";0" raises EBoleto.
std::string AplicarMascara(std::string_view mascara, std::string_view valor);

// The text without the blanks and control characters around it, as rtl::Trim, without a copy.
std::string_view Aparado(std::string_view texto);

// True when every byte is below 0x80.
bool SoAscii(std::string_view texto);

// From the first character that is '-' or a digit 1 to 9 to the end; empty when there is none.
std::string RemoverZerosEsquerda(std::string_view texto);

}  // namespace bankslips
