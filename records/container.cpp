#include "records/container.h"

#include <zlib.h>

#include <algorithm>

#include "records/byte_io.h"

namespace falblok {

void CompressStream(QByteArray& stream)
{
    if (stream.isEmpty())
        return;
    const auto length = static_cast<uLong>(stream.size());
    uLongf packedLength = compressBound(length);
    QByteArray container(4 + static_cast<qsizetype>(packedLength), Qt::Uninitialized);
    // compress2 uses the default level (-1), deflate, a 15-bit window, memory level 8
    // and the default strategy, with the zlib wrapper and its Adler-32 check.
    compress2(reinterpret_cast<Bytef*>(container.data() + 4), &packedLength,
              reinterpret_cast<const Bytef*>(stream.constData()), length, Z_DEFAULT_COMPRESSION);
    container.resize(4 + static_cast<qsizetype>(packedLength));
    QByteArray prefix;
    AppendInt32(prefix, static_cast<int32_t>(stream.size()));
    container.replace(0, 4, prefix);
    stream = std::move(container);
}

ContainerStatus DecompressStream(QByteArray& stream)
{
    if (stream.isEmpty())
        return ContainerStatus::Ok;
    if (stream.size() < 4) {
        stream.clear();
        return ContainerStatus::Damaged;
    }
    const int32_t length = ReadInt32(stream, 0);
    if (length <= 0)
        return ContainerStatus::Ok;
    if (length > MaxInflatedBytes) {
        stream.clear();
        return ContainerStatus::Damaged;
    }

    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK) {
        stream.clear();
        return ContainerStatus::Damaged;
    }
    inflater.next_in = reinterpret_cast<Bytef*>(stream.data() + 4);
    inflater.avail_in = static_cast<uInt>(stream.size() - 4);

    // Grow the output with what really comes out, never beyond the announced length.
    QByteArray output;
    qsizetype produced = 0;
    int result = Z_OK;
    while (produced < length && result == Z_OK) {
        const qsizetype chunk = std::min<qsizetype>(length - produced, std::max<qsizetype>(produced, 64 * 1024));
        output.resize(produced + chunk);
        inflater.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
        inflater.avail_out = static_cast<uInt>(chunk);
        result = inflate(&inflater, Z_NO_FLUSH);
        produced = output.size() - static_cast<qsizetype>(inflater.avail_out);
        if (result == Z_BUF_ERROR && inflater.avail_in == 0)
            break;  // the input ended before the stream did
        if (result == Z_BUF_ERROR && inflater.avail_out == 0)
            result = Z_OK;  // only the output was full: grow and go on
    }
    inflateEnd(&inflater);
    // A wrong Adler-32 check value shows as a data error after all the output is there.
    if (produced < length || (result != Z_OK && result != Z_STREAM_END)) {
        stream.clear();
        return ContainerStatus::Damaged;
    }
    output.resize(length);
    stream = std::move(output);
    return ContainerStatus::Ok;
}

}  // namespace falblok
