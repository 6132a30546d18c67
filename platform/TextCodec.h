// Conversions between the UTF-8 of CString and the encodings of stored files
// and imported text: Windows-1252 (the code page of the older files) and
// UTF-16LE.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <string>

namespace TextCodec {

// Appends the UTF-8 bytes of code point cp to out.
void AppendUtf8(std::string& out, char32_t cp);

// Every byte has a character: the five bytes that Windows-1252 leaves
// undefined map to the control characters of the same value.
CString Windows1252ToUtf8(const char* bytes, size_t count);

// The Windows-1252 bytes of a text; false when a character has no byte (the
// output is then incomplete). A byte that is not part of valid UTF-8 is
// taken as the Windows-1252 character of that byte.
bool Utf8ToWindows1252(const CString& text, std::string& out);

// UTF-16LE: count is in 16-bit units. An unpaired surrogate becomes U+FFFD.
CString Utf16LEToUtf8(const BYTE* units, size_t count);
// The UTF-16LE bytes of a text (two per unit).
std::string Utf8ToUtf16LE(const CString& text);

}  // namespace TextCodec
