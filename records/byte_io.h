#pragma once

#include <QByteArray>
#include <cstdint>

namespace falblok {

// 32-bit little-endian integers in byte streams.
inline void AppendInt32(QByteArray& stream, int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    stream.append(bytes, 4);
}

// Reads the integer at `offset`; the caller guarantees offset + 4 <= size.
[[nodiscard]] inline int32_t ReadInt32(const QByteArray& stream, qsizetype offset)
{
    const auto* p = reinterpret_cast<const uint8_t*>(stream.constData() + offset);
    return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
}

}  // namespace falblok
