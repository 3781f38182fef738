/*
 * Finds out how a byte text is encoded and converts it to UTF-8. A byte order mark decides first,
 * then a UTF-8 validity check, and GB18030 through iconv is the fallback. DecodeText combines the
 * two tools IsValidUtf8 and Recode, and EncodingName gives the detected encoding a label for
 * messages.
 */
#include "exchange/TextDecoding.h"

#include <iconv.h>

#include <cerrno>

namespace mako68 {

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        char32_t min = 0;
        // The lead byte gives the count of continuation bytes and the smallest code point that
        // many may encode; e.g. 0xE4 matches 1110xxxx, so two bytes follow and the value must be
        // at least 0x800.
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            min = 0x10000;
        } else {
            return false;
        }
        // The sequence needs bytes up to i + extra, so i + extra equal to the size would already
        // read past the end.
        if (i + extra >= bytes.size()) return false;
        // Keeps only the value bits of the lead byte: with one extra byte, 0x3F >> 1 keeps the low
        // five bits of 110xxxxx.
        char32_t code = lead & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> Recode(std::string_view bytes, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    // iconv takes a non-const input pointer, so the bytes are copied into a string it can advance
    // through.
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buffer[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Output drains through a 4 KB buffer; E2BIG only means the buffer filled, so the loop
        // goes on, while any other error (invalid or incomplete input) ends it.
        out.append(buffer, sizeof buffer - outLeft);
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    if (ok) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        // With null input, iconv writes any pending shift state into the buffer.
        if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            ok = false;
        }
        out.append(buffer, sizeof buffer - outLeft);
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<DecodedText> DecodeText(std::string_view bytes) {
    const auto startsWith = [&](std::string_view mark) { return bytes.starts_with(mark); };
    if (startsWith(kUtf8Bom)) {
        const std::string_view rest = bytes.substr(kUtf8Bom.size());
        if (!IsValidUtf8(rest)) return std::nullopt;
        return DecodedText{std::string(rest), TextEncoding::Utf8Bom};
    }
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        const bool little = startsWith("\xFF\xFE");
        auto text = Recode(bytes.substr(2), little ? "UTF-16LE" : "UTF-16BE", "UTF-8");
        if (!text) return std::nullopt;
        return DecodedText{std::move(*text),
                           little ? TextEncoding::Utf16Le : TextEncoding::Utf16Be};
    }
    // With no mark, a text that is valid UTF-8 is read as UTF-8 even if it could also be read as
    // GB18030.
    if (IsValidUtf8(bytes)) return DecodedText{std::string(bytes), TextEncoding::Utf8};
    auto text = Recode(bytes, "GB18030", "UTF-8");
    if (!text) return std::nullopt;
    return DecodedText{std::move(*text), TextEncoding::Gbk};
}

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf8Bom:
            return "UTF-8 (BOM)";
        case TextEncoding::Utf16Le:
        case TextEncoding::Utf16Be:
            return "UTF-16";
        case TextEncoding::Gbk:
            return "GBK";
    }
    return "";
}

}  // namespace mako68
