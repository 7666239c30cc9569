// The compressed container of the top-100 body: any bytes inflate or are reported
// damaged, with no read or write outside a buffer and no allocation sized by the
// length field alone; what inflates has exactly the announced length and survives a
// round trip.
#include "fuzz/fuzz_support.h"
#include "records/byte_io.h"
#include "records/container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace falblok;
    const QByteArray input = fuzz::Bytes(data, size);
    QByteArray stream = input;
    const ContainerStatus status = DecompressStream(stream);
    if (status == ContainerStatus::Damaged) {
        fuzz::Require(stream.isEmpty(), "a damaged container leaves an empty stream");
        return 0;
    }
    const int32_t length = input.size() >= 4 ? ReadInt32(input, 0) : 0;
    if (input.isEmpty() || length <= 0) {
        fuzz::Require(stream == input, "an empty stream or a length of 0 or below is left as it is");
        return 0;
    }
    fuzz::Require(stream.size() == length, "an inflated container has its announced length");
    QByteArray packed = stream;
    fuzz::Require(CompressStream(packed) && DecompressStream(packed) == ContainerStatus::Ok && packed == stream,
                  "an inflated stream survives compressing and inflating");
    return 0;
}
