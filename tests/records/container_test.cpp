/*
 * Checks the length-prefixed zlib container that CompressStream and DecompressStream build and
 * undo in place on a QByteArray. An empty stream passes through both ways. Data of several sizes
 * round-trips and can be inflated by plain zlib after its 4-byte length. A length of zero or below
 * leaves the bytes as they are. Damaged headers or bodies give Damaged with an emptied stream.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "records/byte_io.h"
#include "records/container.h"

namespace falblok {
namespace {

// Fills size bytes from a linear congruential generator with a fixed seed, so equal sizes give
// equal bytes and Sample(3000).left(1000) can stand for a decompressed prefix.
QByteArray Sample(qsizetype size)
{
    QByteArray data(size, Qt::Uninitialized);
    uint32_t x = 12345;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = static_cast<char>((x >> 16) % 7);  // compressible but not trivial
    }
    return data;
}

TEST(Container, emptyStreamPassesThroughBothWaysUnchanged)
{
    QByteArray stream;
    ASSERT_TRUE(CompressStream(stream));
    EXPECT_TRUE(stream.isEmpty());
    EXPECT_EQ(DecompressStream(stream), ContainerStatus::Ok);
    EXPECT_TRUE(stream.isEmpty());
}

TEST(Container, roundTripsDataOfManySizesWithALengthPrefixAndAZlibStream)
{
    // The sizes fall on both sides of 65536, and one is above a million bytes.
    for (qsizetype size : {1, 130, 65535, 65536, 1'000'003}) {
        const QByteArray original = Sample(size);
        QByteArray stream = original;
        ASSERT_TRUE(CompressStream(stream));
        // The first four bytes hold the uncompressed size. The "89130000" header below stands for
        // 5001, so the least significant byte comes first.
        EXPECT_EQ(ReadInt32(stream, 0), size);
        EXPECT_EQ(static_cast<uint8_t>(stream[4]), 0x78);  // the zlib wrapper
        // Any zlib inflater reads the body.
        QByteArray inflated(size, Qt::Uninitialized);
        // uncompress takes the output capacity in and returns the written length out; the original
        // size is exactly enough.
        uLongf inflatedLength = static_cast<uLongf>(size);
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedLength,
                             reinterpret_cast<const Bytef*>(stream.constData() + 4), static_cast<uLong>(stream.size() - 4)),
                  Z_OK);
        EXPECT_EQ(inflated, original);
        EXPECT_EQ(DecompressStream(stream), ContainerStatus::Ok);
        EXPECT_EQ(stream, original) << size;
    }
}

TEST(Container, lengthFieldOfZeroOrBelowLeavesTheStreamAlone)
{
    // INT32_MIN is included so that the most negative length is also left alone and not used as a
    // size.
    for (int32_t length : {0, -1, INT32_MIN}) {
        QByteArray stream;
        AppendInt32(stream, length);
        stream.append("garbage");
        const QByteArray before = stream;
        EXPECT_EQ(DecompressStream(stream), ContainerStatus::Ok);
        EXPECT_EQ(stream, before);
    }
}

TEST(Container, damagedContainersAreReportedAndNeverTrustTheLength)
{
    QByteArray good = Sample(5000);
    ASSERT_TRUE(CompressStream(good));
    QByteArray flipped = good;
    flipped[30] = static_cast<char>(flipped[30] ^ 0x5A);
    QByteArray longer = good;
    // Only the length prefix changes. The body still inflates to 5000 bytes, one fewer than
    // announced, and that must count as Damaged.
    longer.replace(0, 4, QByteArray::fromHex("89130000"));  // claims 5001 bytes
    QByteArray huge = good;
    // Whatever size the header claims, the expected result is Damaged with an emptied stream.
    huge.replace(0, 4, QByteArray::fromHex("ffffff7f"));  // claims 2 GiB
    QByteArray cut = good.left(good.size() / 2);
    // Two bytes, shorter than the 4-byte length field itself.
    QByteArray tooShort = QByteArray::fromHex("0500");
    QByteArray wrongCheck = good;
    // The last byte of a zlib stream belongs to its trailing Adler-32 checksum, so the body
    // inflates but fails the check.
    wrongCheck.back() = static_cast<char>(wrongCheck.back() ^ 0x01);

    for (QByteArray* stream : {&flipped, &longer, &huge, &cut, &tooShort, &wrongCheck}) {
        EXPECT_EQ(DecompressStream(*stream), ContainerStatus::Damaged);
        EXPECT_TRUE(stream->isEmpty());
    }
}

TEST(Container, moreDataThanAnnouncedIsCutToTheLength)
{
    QByteArray stream = Sample(3000);
    ASSERT_TRUE(CompressStream(stream));
    // Announces 1000 of the 3000 bytes. The result is the first 1000 original bytes, so the
    // surplus is dropped rather than reported.
    stream.replace(0, 4, QByteArray::fromHex("e8030000"));  // 1000
    EXPECT_EQ(DecompressStream(stream), ContainerStatus::Ok);
    EXPECT_EQ(stream, Sample(3000).left(1000));
}

}  // namespace
}  // namespace falblok
