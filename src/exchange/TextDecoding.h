#pragma once
// Text files as spreadsheet programs write them, turned into UTF-8: UTF-8 with or without a byte
// order mark, UTF-16 with its mark, or the Chinese national encoding (GBK, read as its superset
// GB18030). Qt-free; thread-safe.

#include <optional>
#include <string>
#include <string_view>

namespace mako68 {

enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Gbk };

struct DecodedText {
    std::string utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Detects the encoding of `bytes` and converts them; nullopt when no known encoding reads them.
// A text that is valid UTF-8 is taken as UTF-8 (pure ASCII included).
std::optional<DecodedText> DecodeText(std::string_view bytes);

// Short name for messages: "UTF-8", "UTF-8 (BOM)", "UTF-16", "GBK".
const char* EncodingName(TextEncoding encoding);

bool IsValidUtf8(std::string_view bytes);

// Converts between two encodings known to the system's converter (iconv names); nullopt when a
// byte sequence does not convert.
std::optional<std::string> Recode(std::string_view bytes, const char* from, const char* to);

// The mark spreadsheet programs look for to read a CSV file as UTF-8.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace mako68
