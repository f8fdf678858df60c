// A list of bytes (a list contract of xs:unsignedByte items, such as an uploaded file), written
// on the wire as its base64 text (RFC 4648 alphabet, "=" padding, no line breaks).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace soap {

class ByteList {
  public:
    ByteList() = default;
    explicit ByteList(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // XML white space between the characters is skipped; anything else outside the alphabet,
    // a wrong length or padding inside the text raises rtl::EConvertError.
    static ByteList FromBase64(std::string_view text);
    std::string Base64() const;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    bool operator==(const ByteList&) const = default;

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace soap
