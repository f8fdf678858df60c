/*
 * Undoes the content codings of a response body under a size cap. DecodeContent splits the
 * Content-Encoding list and runs Decode for each coding from last to first; Decode picks the zlib
 * framing, and Inflate does the work in 16 KB steps. Inflate returns false for data that does not
 * decode, which lets Decode try another framing, but throws at once when the cap is passed.
 */
#include "content_decoding.h"

#include <zlib.h>

#include <vector>

#include "net/http_client.h"
#include "rtl/ascii.h"
#include "rtl/strings.h"

namespace net::detail {

namespace {

[[noreturn]] void TooLong(std::size_t maxBytes, const std::string& coding) {
    throw EHttpError("Corpo da resposta maior que " + std::to_string(maxBytes) +
                         " bytes depois de decodificado" +
                         (coding.empty() ? std::string() : " (codificação " + coding + ")"),
                     0);
}

// windowBits as zlib reads them: 16 + 15 gzip, 15 zlib, -15 raw deflate.
bool Inflate(const std::string& compressed, int windowBits, std::size_t maxBytes,
             const std::string& coding, std::string& out) {
    // Zeroing the stream selects zlib's default allocator and must happen before inflateInit2.
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return false;
    // The cast is needed because zlib declares its input pointer non-const; inflate does not write
    // through it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string inflated;
    char buffer[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what the step left unused, so 16384 - 384 left appends 16000 bytes.
        inflated.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after each step, so the output passes the cap by at most one buffer. The stream
        // is released first because TooLong throws.
        if (inflated.size() > maxBytes) {
            inflateEnd(&stream);
            TooLong(maxBytes, coding);
        }
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Anything but a proper stream end, truncated input included, counts as a failure, and out
    // stays untouched.
    if (result != Z_STREAM_END)
        return false;
    out = std::move(inflated);
    return true;
}

std::string Decode(const std::string& body, const std::string& coding, std::size_t maxBytes) {
    std::string decoded;
    if (coding == "gzip" || coding == "x-gzip") {
        if (Inflate(body, 16 + MAX_WBITS, maxBytes, coding, decoded))
            return decoded;
    } else if (coding == "deflate") {
        // "deflate" should mean a zlib wrapper, so that is tried first; raw data normally fails
        // its header check and goes to the second attempt, which starts again from the first byte.
        if (Inflate(body, MAX_WBITS, maxBytes, coding, decoded) ||
            Inflate(body, -MAX_WBITS, maxBytes, coding, decoded))
            return decoded;
    } else {
        throw EHttpError("Codificação de conteúdo não suportada: " + coding, 0);
    }
    throw EHttpError("Corpo da resposta inválido para a codificação " + coding, 0);
}

}  // namespace

std::string DecodeContent(std::string body, std::string_view contentEncoding,
                          std::size_t maxBytes) {
    // An answer without a body, such as one to HEAD, may still name a coding, and zero bytes would
    // fail as truncated gzip.
    if (body.empty())
        return body;
    std::vector<std::string> codings;
    std::size_t start = 0;
    // The bound is inclusive so that an empty piece at the end is still a valid substr. With
    // "gzip, deflate" (13 characters) the pieces are 0-4 and 5-13, then start is 14 and the loop
    // ends.
    while (start <= contentEncoding.size()) {
        const std::size_t comma = contentEncoding.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? contentEncoding.size() : comma;
        const std::string coding =
            rtl::ascii::Lower(rtl::Trim(contentEncoding.substr(start, end - start)));
        if (!coding.empty() && coding != "identity")
            codings.push_back(coding);
        start = end + 1;
    }
    // Codings are listed in the order they were applied: "deflate, gzip" is gunzipped first, then
    // inflated. The cap holds for each intermediate result too.
    for (auto coding = codings.rbegin(); coding != codings.rend(); ++coding)
        body = Decode(body, *coding, maxBytes);
    // Catches a body that went through no Inflate, which has not been measured yet.
    if (body.size() > maxBytes)
        TooLong(maxBytes, {});
    return body;
}

}  // namespace net::detail
