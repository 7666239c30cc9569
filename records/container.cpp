#include "records/container.h"

#include <zlib.h>

#include <algorithm>

#include "records/byte_io.h"

namespace falblok {

bool CompressStream(QByteArray& stream)
{
    if (stream.isEmpty())
        return true;
    const int32_t length = static_cast<int32_t>(stream.size());
    QByteArray container;
    AppendInt32(container, length);
    // The default level, deflate, a 15-bit window (the zlib wrapper with its Adler-32
    // check) and memory level 8, with the run-length strategy: game records are runs of
    // repeated codes, which it packs smaller than the default strategy and six times
    // faster (a full top-100 table of hour-long games: about 20 ms instead of 115 ms).
    z_stream deflater{};
    if (deflateInit2(&deflater, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return false;
    container.resize(4 + static_cast<qsizetype>(deflateBound(&deflater, static_cast<uLong>(length))));
    deflater.next_in = reinterpret_cast<Bytef*>(stream.data());
    deflater.avail_in = static_cast<uInt>(length);
    deflater.next_out = reinterpret_cast<Bytef*>(container.data() + 4);
    deflater.avail_out = static_cast<uInt>(container.size() - 4);
    // The output holds deflateBound bytes: one call finishes.
    const bool finished = deflate(&deflater, Z_FINISH) == Z_STREAM_END;
    container.resize(4 + static_cast<qsizetype>(deflater.total_out));
    deflateEnd(&deflater);
    if (!finished)
        return false;
    stream = std::move(container);
    return true;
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
    // The stream must also end well: its Adler-32 check value is read and compared
    // only at its end. Output beyond the announced length goes to a scratch buffer and
    // is dropped, up to the same cap as the data itself.
    char scratch[4096];
    qsizetype beyond = 0;
    while (result == Z_OK && beyond <= MaxInflatedBytes) {
        inflater.next_out = reinterpret_cast<Bytef*>(scratch);
        inflater.avail_out = sizeof scratch;
        result = inflate(&inflater, Z_NO_FLUSH);
        beyond += static_cast<qsizetype>(sizeof scratch - inflater.avail_out);
    }
    inflateEnd(&inflater);
    if (produced < length || result != Z_STREAM_END) {
        stream.clear();
        return ContainerStatus::Damaged;
    }
    output.resize(length);
    stream = std::move(output);
    return ContainerStatus::Ok;
}

}  // namespace falblok
