#pragma once

#include <QByteArray>

namespace falblok {

enum class ContainerStatus { Ok, Damaged };

// The compressed container: a 4-byte little-endian length L of the uncompressed data,
// then one zlib stream holding those L bytes.

// Replaces a non-empty stream by its container; an empty stream stays empty. False
// when zlib fails (no memory): the stream is then left as it was.
[[nodiscard]] bool CompressStream(QByteArray& stream);

// Inflates a container in place. An empty stream, or one whose length field is 0 or
// negative, is left as it is. The length field is never trusted for allocation: the
// output grows with the data actually inflated, and a length above MaxInflatedBytes,
// damaged zlib data or fewer than L inflated bytes give Damaged with the stream
// emptied.
[[nodiscard]] ContainerStatus DecompressStream(QByteArray& stream);

inline constexpr qsizetype MaxInflatedBytes = qsizetype{256} * 1024 * 1024;

}  // namespace falblok
