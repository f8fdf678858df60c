// The XML Schema lexical forms of the scalars, written and read without the process locale
// (a decimal comma under tr_TR never reaches the wire): integers in decimal, xs:double in the
// shortest form that reads back to the same value ("0.1", "1e+20", "INF", "NaN"), booleans as
// "true" and "false". Reading collapses the white space around the value as the schema types
// do, accepts every lexical form of the type ("+7", "007", "1" for true) and raises
// rtl::EConvertError for anything else, a number beyond its type's range included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace soap::lexical {

// The value without the XML white space (blank, tab, CR, LF) around it.
std::string_view Collapse(std::string_view text);

std::string FormatInteger(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);
std::int16_t ParseShort(std::string_view text);
std::int32_t ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
std::uint8_t ParseUnsignedByte(std::string_view text);

std::string FormatDouble(double value);
double ParseDouble(std::string_view text);

std::string FormatBoolean(bool value);
bool ParseBoolean(std::string_view text);

}  // namespace soap::lexical
